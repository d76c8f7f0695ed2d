// At a dealer's-choice table the player, when dealer, picks the next game in the picker, sees it
// named on the felt, and plays the hand to its payout.
'use strict';

const assert = require('node:assert/strict');
const { journey } = require('./support/journey');
const { playToPayout, sitDown } = require('./support/payout');

const STORE_POPUP_MISSING = /^Exception in a popup's template: .*\/(_InApp|Ads|LevelUpgrade)\//;
const PICKER = '_GameTypes/SelectVariation';
const SHOTS = process.env.QUELLMOOR_SHOTS;

journey('the dealer picks the game of a dealer\'s-choice table and plays it out', { seed: 4 }, async (world) => {
  Object.assign(world.server.tables.knobs, { bots: 2, botSeconds: 0.4 });
  const game = await world.signIn({ account: { chips: 5_000_000 } });
  game.expectLog(STORE_POPUP_MISSING);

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
