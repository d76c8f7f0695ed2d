// What the store refuses, and with which code.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { Refusal } = require('../../tools/devserver/refusal');
const { Casino } = require('./support/casino');

const order = { packagename: 'quellmoor.pack_1', orderId: { Store: 'sandbox', TransactionID: 't-1', Payload: '{}' } };

test('each limit refuses with its own code once what it guards is spent', () => {
  const casino = new Casino();
  // [event, its data, what comes before, the account's fields, the code]
  const cases = [
    ['purchase_package', order, ['purchase_package'], {}, 'existOrder'],
    ['purchase_gems_to_chips', { gem_id: '6' }, [], { gems: 999 }, 'lowGems'],
    ['special_gifts', {}, [], { gems: 9 }, 'lowGems'],
    ['spinnrollgems', {}, ['spinnroll'], { gems: 0 }, 'lowGems'],
    ['spinnroll', {}, ['spinnroll'], {}, 'spinNRollTime'],
    ['dailybonus', {}, ['dailybonus'], {}, 'BonusTime'],
    ['collect_bonus', {}, ['collect_bonus'], {}, 'BonusTime'],
    ['collect_bonus_videoseen', {}, [], {}, 'BonusTime'],
    ['collect_bonus_videoseen', {}, ['collect_bonus', 'collect_bonus_videoseen'], {}, 'BonusTime'],
    ['video_rewards', {}, ['video_rewards'], { videosToday: 9 }, 'maxLimitExceed'],
  ];
  for (const [index, [event, data, before, fields, code]] of cases.entries()) {
    const player = casino.player(`player-${index}`, fields);
    for (const earlier of before) assert.equal(player.ask(earlier, data), undefined, `${event} after ${earlier}`);
    assert.equal(player.ask(event, data), code, event);
  }
});

test('a refused spin carries the seconds still to wait', () => {
  const casino = new Casino();
  const { account } = casino.player('spinner');
  const spin = casino.handlers.get('spinnroll');
  const { time } = spin(account);
  casino.time = 100;
  assert.throws(() => spin(account), (refusal) =>
    refusal instanceof Refusal && refusal.message === 'spinNRollTime' && refusal.response.time === time - 100);
});
