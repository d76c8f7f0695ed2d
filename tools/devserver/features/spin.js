// The lucky spin: a ring of prizes, a ring of multipliers, and a wait between spins.
'use strict';

const { Refusal } = require('../refusal');

const DAY = 24 * 60 * 60;
const WAIT = 4 * 60 * 60;
const SKIP_GEMS = 10;
const VIDEO_CUT = 60 * 60;
/** The most days of a login streak that count, and what each one adds to a prize, in per cent. */
const STREAK_DAYS = 7;
const STREAK_PERCENT = 5;

const PRIZES = [
  ['coins', 5000], ['gems', 2], ['coins', 10000], ['coins', 25000],
  ['gems', 5], ['coins', 50000], ['coins', 100000], ['gems', 10],
].map(([type, amount], index) => ({ id: index + 1, type, coins: type === 'coins' ? amount : 0, gems: type === 'gems' ? amount : 0 }));
const MULTIPLIERS = [1, 2, 1, 3, 1, 2, 5, 1, 2, 1, 3, 1, 2, 10, 1, 2]
  .map((extra, index) => ({ id: index + 1, extra: String(extra) }));

module.exports = (server) => {
  Object.assign(server.config, { spinnroll_gems: String(SKIP_GEMS), spinnrolltime: WAIT, videoseen_spinnroll: VIDEO_CUT });
  server.listings.set('/spinnroll_listing', () => ({ tables: PRIZES, table_extra: MULTIPLIERS }));

  server.on('account', (account) => Object.assign(account, { nextSpin: 0, streak: 0, lastLoginDay: null }));
  const waitLeft = (account) => Math.max(Math.ceil(account.nextSpin - server.now()), 0);
  server.on('login', (account, { profile }) => {
    const today = Math.floor(server.now() / DAY);
    if (account.lastLoginDay !== today) {
      account.streak = account.lastLoginDay === today - 1 ? Math.min(account.streak + 1, STREAK_DAYS) : 1;
      account.lastLoginDay = today;
    }
    profile.dailylogin = account.streak;
  });
  server.on('profile', (account, profile) => Object.assign(profile, { spinnroll: -waitLeft(account) }));

  server.handlers.set('spinnroll', (account) => {
    if (waitLeft(account) > 0) throw new Refusal('spinNRollTime', { time: waitLeft(account) });
    const prize = server.random.pick(PRIZES);
    const extra = server.random.pick(MULTIPLIERS);
    const vip = server.config.vip_types[server.vipOf(account)]?.onLuckySpin ?? 0;
    const daily = account.streak * STREAK_PERCENT;
    let total = (prize.coins || prize.gems) * Number(extra.extra);
    total += Math.trunc((total * vip) / 100);
    total += Math.trunc((total * daily) / 100);
    if (prize.type === 'coins') account.chips += total;
    else account.gems += total;
    account.nextSpin = server.now() + WAIT;
    return {
      spinnroll: prize,
      spinnroll_extra_id: extra.id,
      spinnroll_extra: extra.extra,
      vip_extra: vip,
      dailylogin: daily,
      time: WAIT,
      gems: String(account.gems),
      mainchips: String(account.chips),
    };
  });

  server.handlers.set('spinnrollgems', (account) => {
    const price = Math.ceil((SKIP_GEMS / WAIT) * waitLeft(account));
    if (account.gems < price) throw new Refusal('lowGems');
    account.gems -= price;
    account.nextSpin = 0;
    return { gems: String(account.gems), timer: 0 };
  });

  server.handlers.set('videoseen_spinnroll', (account) => {
    account.nextSpin = Math.max(account.nextSpin - VIDEO_CUT, 0);
    return { timer: -waitLeft(account) };
  });
};
