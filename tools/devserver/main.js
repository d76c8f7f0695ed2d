// node main.js [--host ADDRESS] [--folder DIR] [--seed N] [--speed N] [--events GAME,GAME]
'use strict';

const path = require('node:path');
const { parseArgs } = require('node:util');
const { DevServer, PORT } = require('./server');

const text = { type: 'string' };
const { values } = parseArgs({ options: { host: text, folder: text, seed: text, speed: text, events: text } });
const server = new DevServer({
  host: values.host,
  folder: values.folder ?? path.join(__dirname, '../../build/devserver'),
  seed: values.seed && Number(values.seed),
  speed: values.speed && Number(values.speed),
});
if (values.events) server.eventGames = values.events.split(',');
// Bots that reach out, so that one player alone meets a friend request and an invitation.
server.friendlyBots = true;

server.start().then(
  () => console.log(`Listening on ${server.host}:${PORT}; settings in ${server.credentials.settingsFile}`),
  (error) => {
    console.error(error.code === 'EADDRINUSE' ? `Port ${PORT} of ${server.host} is taken.` : error.message);
    process.exit(1);
  });
