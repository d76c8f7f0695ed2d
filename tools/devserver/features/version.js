// The rest of the client's configuration, for the keys that no other feature has set.
'use strict';

const DAY = 24 * 3600;

module.exports = (server) => {
  const { config } = server;
  const defaults = {
    tnc_update: 1,
    refer_user_chips: '50000',
    refer_user_gems: '10',
    referral_chips: '100000',
    referral_gems: '20',
    refer_user_min_games: '5',
  };
  for (const [key, value] of Object.entries(defaults)) config[key] ??= value;

  // Written as a wait still running: the seconds to the next midnight of the server's clock, negative.
  if (!Object.hasOwn(config, 'leaderboard_update_remain_time')) {
    Object.defineProperty(config, 'leaderboard_update_remain_time', {
      enumerable: true,
      get: () => -Math.ceil(DAY - (server.now() % DAY)),
    });
  }
};
