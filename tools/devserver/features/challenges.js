// The daily challenges.
'use strict';

module.exports = (server) => {
  server.handlers.set('challanges', () => ({ info: [] }));
};
