// A round at the dice table: chosen in the lobby, a seat taken, a bet tapped onto an area, the
// dice rolled and the chips paid out, with the stacks on screen the server's.
'use strict';

const assert = require('node:assert/strict');
const { journey } = require('./support/journey');
const { shownStacks } = require('./support/payout');

const SHOTS = process.env.QUELLMOOR_SHOTS;

const stackText = (stack) => `$${stack.toLocaleString('en-US')}`;

journey('a round of Lucky 7, from the lobby to the payout', { seed: 4 }, async (world) => {
  const { server } = world;
  // Sevens twice: the first roll may come before the player is seated.
  Object.assign(server.tables.knobs, { bots: 2, turnSeconds: 14, dice: [[3, 4], [3, 4], [3, 4]] });
  const game = await world.signIn({ account: { chips: 100_000 } });

  await game.tap('lucky7');
  await game.wait(0.5); // the popup reads its toggles as it starts
  await game.tap('maxbuyin'); // to choose a seat and a buy-in at the table
  await game.tap('enter');
  await game.scene('GameScene');
  const table = game.account.table;
  assert.equal(table.kind.game_name, 'lucky7');

  // A free seat offers to sit once the table has said that the player may.
  await game.until(({ texts }) => texts.some((text) => text.includes('Please take a seat')));
  if (SHOTS) await game.shot(`${SHOTS}/entered.png`);
  await game.tap('TakeSeat');
  await game.tap('takeseat');
  await game.until(() => table.seatOf(game.account));

  // The next window: the areas can be tapped only by a player in the round.
  await game.until((view) => view.controls.some(({ names, enabled }) => enabled && names.includes('seven')), 60);
  if (SHOTS) await game.shot(`${SHOTS}/betting.png`);
  await game.slide('luckySevenSlider', 2.7);
  assert.equal(await game.text('luckySevenSliderText'), stackText(2 * table.kind.buyin_amount));
  await game.tap('seven');
  await game.until(() => world.sent('bet').length === 1);
  assert.deepEqual(world.sent('bet')[0], { bet: 'seven', amount: String(2 * table.kind.buyin_amount) });

  // The roll: a seven, which pays the player.
  const rolled = new Promise((resolve) => {
    const watch = (envelope) => {
      if (envelope.event !== 'diceRoll') return;
      server.off('sent', watch);
      resolve(envelope);
    };
    server.on('sent', watch);
  });
  const roll = await rolled;
  const stacks = table.seated.map(({ stack }) => stackText(stack)).sort();
  assert.ok(roll.response.winners.some(({ uid }) => uid === game.account.uid));
  if (SHOTS) {
    await game.wait(0.5);
    await game.shot(`${SHOTS}/throw.png`);
    await game.wait(0.9);
    await game.shot(`${SHOTS}/rolled.png`);
  }
  await game.until(async () => JSON.stringify(await shownStacks(game)) === JSON.stringify(stacks));
  const history = (await game.read('lucky7_bets_Transform'));
  assert.ok(history.length > 0);
  if (SHOTS) {
    await game.wait(1.8);
    await game.shot(`${SHOTS}/payout.png`);
  }
});
