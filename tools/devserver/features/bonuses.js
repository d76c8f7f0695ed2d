// The free chips that come back every day, and the rewards of the login week.
'use strict';

const { Refusal } = require('../refusal');

const DAILY_CHIPS = 25000;
const GIFT_GEMS = 10;
/** What a mystery gift may hold: chips and gems, each with its chance out of 100. */
const GIFTS = [[60, 20000, 0], [25, 50000, 5], [10, 150000, 10], [5, 500000, 40]];
const DAILY_WAIT = 24 * 60 * 60;
/** The chips of each day of the login week; the seventh is the big one. */
const WEEK = [10000, 15000, 20000, 30000, 40000, 60000, 150000];

module.exports = (server) => {
  Object.assign(server.config, { dailybonuschips: String(DAILY_CHIPS), gems_for_special_gifts: GIFT_GEMS });

  server.listings.set('/weekly_bonus', () => ({
    data: WEEK.map((chips, index) => ({ id: index + 1, day: String(index + 1), chips, gems: 0 })),
  }));

  server.on('account', (account) =>
    Object.assign(account, { nextDailyBonus: 0, weekStart: Math.floor(server.now() / DAILY_WAIT), weekCollected: new Set(), weekDoubled: false }));
  /** The day of the login week, from 1: a week starts again after its seventh day. */
  const weekDay = (account) => {
    const day = Math.floor(server.now() / DAILY_WAIT) - account.weekStart;
    if (day >= WEEK.length) Object.assign(account, { weekStart: account.weekStart + day, weekCollected: new Set() });
    return (day % WEEK.length) + 1;
  };
  const weekInfo = (account) => WEEK.map((_, index) => ({ id: index + 1, collect: account.weekCollected.has(index + 1) ? 1 : 0 }));
  server.on('profile', (account, profile) => Object.assign(profile, { current_day: weekDay(account) }));
  server.on('login', (account, response) => Object.assign(response, { weekinfo: weekInfo(account) }));

  const updated = (account) => ({ updated_mainchips: String(account.chips), updated_gems: String(account.gems) });
  server.handlers.set('collect_bonus', (account) => {
    const day = weekDay(account);
    if (account.weekCollected.has(day)) throw new Refusal('BonusTime');
    account.weekCollected.add(day);
    account.weekDoubled = false;
    account.chips += WEEK[day - 1];
    return { ...updated(account), rewards: { id: day, chips: String(WEEK[day - 1]), collect: 1 } };
  });
  server.handlers.set('collect_bonus_videoseen', (account) => {
    const day = weekDay(account);
    if (!account.weekCollected.has(day) || account.weekDoubled) throw new Refusal('BonusTime');
    account.weekDoubled = true;
    account.chips += WEEK[day - 1];
    return updated(account);
  });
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

  server.handlers.set('special_gifts', (account) => {
    if (account.gems < GIFT_GEMS) throw new Refusal('lowGems');
    account.gems -= GIFT_GEMS;
    let roll = server.random.between(0, 99);
    const [, chips, gems] = GIFTS.find(([chance]) => (roll -= chance) < 0);
    account.chips += chips;
    account.gems += gems;
    return { mainchips: String(account.chips), gems: String(account.gems), win_chips: String(chips), win_gems: String(gems) };
  });
};
