// What each level takes and gives.
'use strict';

const { TOP_LEVEL, experienceFor } = require('../accounts');

module.exports = (server) => {
  server.levelRewards = Array.from({ length: TOP_LEVEL }, (_, index) => {
    const level = index + 1;
    return { level, start: experienceFor(level), end: experienceFor(level + 1), coins: 5000 * level, gems: 2 * level };
  });
  server.listings.set('/levelRewards', () => ({ data: server.levelRewards }));
};
