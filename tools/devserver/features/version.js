// The rest of the client's configuration, for the keys that no other feature has set.
'use strict';

const DAY = 24 * 3600;

const TIER = (needGems, validDays, bonus) => ({
  needGems: String(needGems),
  validDays: String(validDays),
  onPurchase: String(bonus),
  onDailyBonus: String(bonus),
  onLuckySpin: String(bonus),
  handStrengthMeter: needGems >= 500 ? '1' : '0',
  tournamentRetries: String(Math.round(bonus / 10)),
});

module.exports = (server) => {
  const { config } = server;
  const defaults = {
    dailybonuschips: '25000',
    videoseenchips: '10000',
    gems_for_special_gifts: 25,
    spinnroll_gems: '10',
    spinnrolltime: 4 * 3600,
    videoseen_spinnroll: 3600,
    videoseen_limit: 10,
    vip_types: { bronze: TIER(100, 7, 10), silver: TIER(500, 15, 20), gold: TIER(1500, 30, 30) },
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
