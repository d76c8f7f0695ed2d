// Sets the stage for quellmoor-bench: node stage.js FOLDER
//
// Writes FOLDER/visit-0.jsonl, visit-1.jsonl ..., each the enciphered replies of one visit to a
// full nine-seat table, one a line, with the second at which each is sent. Then serves a returning player until standard input ends, and
// prints the client's settings file once it listens.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { Casino } = require('../../tests/devserver/support/casino');
const { DevServer } = require('../devserver/server');

const PLAYER = { uid: 'bench', username: 'Bench', newUser: false };
const VISITS = 5;
const HANDS_A_VISIT = 10;

function recordVisit(seed, encipher) {
  const casino = new Casino(seed);
  casino.tables.knobs.bots = 8;
  const player = casino.player(PLAYER.uid, { ...PLAYER, exp: 0 });
  const replies = [];
  player.onEvent = (envelope) => {
    replies.push({ at: casino.now(), event: envelope.event, output: encipher(envelope) });
    const prompt = envelope.event === 'moveturn' && envelope.response.prompt;
    if (prompt) casino.after(1, () => player.ask(prompt.check ? 'check' : 'call') && player.ask('fold'));
  };

  const kind = casino.games.holdem.find(({ max_seats }) => max_seats === 9);
  player.ask('entergame', { game_id: kind.game_id, buyInMax: true, autoReBuy: true, cardbar: true });
  const { table } = player.account;
  casino.until(() => table.rounds === HANDS_A_VISIT && player.heard.at(-1).event !== 'gamestart' &&
    player.heard.findLast(({ event }) => ['gamestart', 'startsoon'].includes(event)).event === 'startsoon', 3600);
  player.ask('leave');
  return replies;
}

const folder = process.argv[2];
const server = new DevServer({ folder, host: `127.200.${(process.pid >> 8) & 255}.${process.pid & 255}`, seed: 1 });
server.accounts.create(PLAYER);
for (let i = 0; i < VISITS; ++i) {
  const visit = recordVisit(i + 1, (json) => server.encipher(json));
  fs.writeFileSync(path.join(folder, `visit-${i}.jsonl`), visit.map((reply) => `${JSON.stringify(reply)}\n`).join(''));
}

server.start().then(() => console.log(server.credentials.settingsFile));
process.stdin.on('end', () => process.exit()).resume();
