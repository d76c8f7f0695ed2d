// The free chips that come back every day.
'use strict';

const { Refusal } = require('../refusal');

const DAILY_CHIPS = 25000;
const DAILY_WAIT = 24 * 60 * 60;

module.exports = (server) => {
  server.config.dailybonuschips = String(DAILY_CHIPS);

  server.on('account', (account) => Object.assign(account, { nextDailyBonus: 0 }));
  /** A wait that is still running travels as a negative number of seconds. */
  const bonusTime = (account) => -Math.max(Math.ceil(account.nextDailyBonus - server.now()), 0);
  server.on('profile', (account, profile) => Object.assign(profile, { bonusTime: bonusTime(account) }));

  server.handlers.set('dailybonus', (account) => {
    if (account.nextDailyBonus > server.now()) throw new Refusal('BonusTime', { bonusTime: bonusTime(account) });
    const tier = server.config.vip_types[server.vipOf(account)];
    const bonus = Math.floor((DAILY_CHIPS * (100 + (tier?.onDailyBonus ?? 0))) / 100);
    account.chips += bonus;
    account.nextDailyBonus = server.now() + DAILY_WAIT;
    return { bonus: String(bonus), mainchips: String(account.chips), bonusTime: bonusTime(account) };
  });
};
