// The secrets that the server and the client share, made on the spot and never committed.
'use strict';

const { execFileSync } = require('node:child_process');
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

const LETTERS = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz';
const letters = (count) => Array.from({ length: count }, () => LETTERS[crypto.randomInt(52)]).join('');

/** Reads the certificate and the client's settings file for `host` from `folder`, or makes them. */
function loadCredentials(folder, host, port) {
  const [keyFile, caFile, settingsFile] =
    ['key.pem', 'certificate.pem', 'settings.json'].map((name) => path.resolve(folder, name));
  let settings = fs.existsSync(settingsFile) && JSON.parse(fs.readFileSync(settingsFile));

  if (settings.devUrl !== `https://${host}`) {
    fs.mkdirSync(folder, { recursive: true, mode: 0o700 });
    execFileSync('openssl', ['req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:P-256',
      '-nodes', '-days', '3650', '-subj', `/CN=${host}`, '-addext', `subjectAltName=IP:${host}`,
      '-keyout', keyFile, '-out', caFile], { stdio: 'pipe' });
    settings = {
      serverType: 'DEV',
      devUrl: `https://${host}`,
      prodUrl: `https://${host}`,
      probeUrl: `https://${host}:${port}/probe`,
      encKey: letters(32),
      encIv: letters(16),
      token: letters(52),
      caFile: path.basename(caFile),
    };
    fs.writeFileSync(settingsFile, `${JSON.stringify(settings, null, 2)}\n`, { mode: 0o600 });
  }
  return { settings, settingsFile, key: fs.readFileSync(keyFile), cert: fs.readFileSync(caFile) };
}

module.exports = { loadCredentials };
