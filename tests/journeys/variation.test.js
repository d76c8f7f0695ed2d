// At a dealer's-choice table the player, when dealer, picks the next game in the picker, sees it
// named on the felt, and plays the hand to its payout.
'use strict';

const assert = require('node:assert/strict');
const { journey } = require('./support/journey');
const { playToPayout, sitDown } = require('./support/payout');
const { usable } = require('./support/table');

const PICKER = '_GameTypes/SelectVariation';
const SHOTS = process.env.QUELLMOOR_SHOTS;

journey('the dealer picks the game of a dealer\'s-choice table and plays it out', { seed: 4 }, async (world) => {
  // A bot takes its time over the game, so that a loaded machine still sees it choosing.
  Object.assign(world.server.tables.knobs, { bots: 2, botSeconds: 0.4, botChoosingSeconds: 3 });
  const game = await world.signIn({ account: { chips: 5_000_000 } });

  await game.tap('variation');
  await game.wait(0.5); // the popup reads its toggles as it starts
  await game.tap('enter');
  await game.scene('GameScene');
  const table = game.account.table;
  assert.equal(table.kind.game_name, 'variation');
  await sitDown(game);

  // Another dealer is seen choosing; the button comes round to the player within a few hands.
  let sawOthersChoose = false;
  const pickerOpen = async (view) => {
    if (view.popups.includes(PICKER)) return true;
    sawOthersChoose ||= (await game.read('selectingAVariation')).some(({ visible }) => visible);
    return false;
  };
  for (let hands = 0; await playToPayout(world, game, { inspect: pickerOpen }); hands++) {
    assert(hands < 6, 'the button never came round');
  }
  assert(sawOthersChoose, 'no badge on the choosing seat');

  // An entry for every game offered, each with its hint.
  for (const text of ['Texas Hold\'em', 'Omaha', 'Low Hands', 'Red Poker', 'exactly two']) await game.sees(text);
  if (SHOTS) await game.shot(`${SHOTS}/variation-picker.png`);

  await game.tap('chooseVariation#2');
  await game.until(() => world.sent('select_variation').length === 1);
  assert.deepEqual(world.sent('select_variation'), [{ selected: 2 }]);
  await game.until((view) => !view.popups.includes(PICKER));
  await game.until(async () => await game.text('selectedVariationGO') === 'Omaha hand');
  assert.equal(table.variation, 'omaha');

  // Four cards each: the hand is the one chosen.
  await game.until(async () => (await game.read('zoomTransform'))
    .filter(({ visible, sprite }) => visible && sprite !== 'Cards/back').length >= 4);
  if (SHOTS) await game.shot(`${SHOTS}/variation-omaha.png`);
  await playToPayout(world, game);
  await game.quit();
});

/** Until `stop()`, makes the first passive move whenever it is the player's turn. */
function keepPlaying(game) {
  let going = true;
  const done = (async () => {
    while (going) {
      const view = await game.look();
      const move = usable(view, 'foldButton') && ['checkButton', 'callButton', 'foldButton'].find((name) => usable(view, name));
      if (move) await game.tap(move).catch(() => {});
      else await game.wait(0.2);
    }
  })();
  return () => { going = false; return done; };
}

journey('a private dealer\'s-choice table is hosted, joined by its code and played', { seed: 8 }, async (world) => {
  Object.assign(world.server.tables.knobs, { bots: 0 });
  const [ada, bob] = [await world.signIn({ account: { chips: 50000, gems: 100 } }),
    await world.signIn({ account: { chips: 50000, gems: 100 } })];

  await ada.tap('privateTable');
  await ada.popup('PrivateTable/CreateAndJoinPrivateTablePanel');
  await ada.tap('variationToggle');
  await ada.tap('enter');
  await ada.scene('GameScene');
  const table = ada.account.table;
  assert.ok(table.isPrivate);
  assert.equal(table.kind.game_name, 'variation');

  await bob.tap('privateTable');
  await bob.popup('PrivateTable/CreateAndJoinPrivateTablePanel');
  await bob.tap('hostjoin#2');
  await bob.type('inputField', String(table.room));
  await bob.tap('join');
  await bob.scene('GameScene');
  assert.equal(bob.account.table, table);
  await sitDown(ada);
  await bob.sees(ada.account.username); // Ada's seat is no longer free on Bob's screen
  await sitDown(bob);

  // Whoever has the button picks; the other sees the badge on the dealer's seat.
  const [dealer, other] = await Promise.race([ada, bob].map(async (game) => {
    await game.popup(PICKER);
    return game === ada ? [ada, bob] : [bob, ada];
  }));
  await other.until(async () => (await other.read('selectingAVariation')).some(({ visible }) => visible));
  await dealer.tap('chooseVariation#4');
  for (const game of [dealer, other]) {
    await game.until(async () => await game.text('selectedVariationGO') === 'Red Poker hand');
  }
  assert.equal(table.variation, 'redpoker');
  assert.equal((await other.read('selectingAVariation')).filter(({ visible }) => visible).length, 0);

  const stop = keepPlaying(other);
  await playToPayout(world, dealer, { moves: ['checkButton', 'callButton'] });
  await stop();
  for (const game of [ada, bob]) await game.quit();
});
