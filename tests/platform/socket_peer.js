// A plain socket.io server over TLS for the transport's tests: node socket_peer.js FOLDER
// It prints its port, and ends when its standard input does.
'use strict';

const https = require('node:https');
const socketIo = require('../../tools/devserver/node_modules/socket.io');
const { loadCredentials } = require('../../tools/devserver/credentials');

const { key, cert } = loadCredentials(process.argv[2], '127.0.0.1', 0);
const http = https.createServer({ key, cert }, (request, response) => {
  if (request.url !== '/never') response.writeHead(404).end(`token ${request.headers.token}`);
});
new socketIo.Server(http, { pingInterval: 100, pingTimeout: 1000 }).on('connection', (socket) => {
  socket.on('echo', (payload) => socket.emit('echoed', payload));
  socket.on('kick', () => socket.disconnect());
  socket.on('freeze', () => process.kill(process.pid, 'SIGSTOP'));
});
http.listen(0, '127.0.0.1', () => console.log(http.address().port));
process.stdin.on('end', () => process.exit()).resume();
