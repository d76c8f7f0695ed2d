// A Sit-n-Go picked in the lobby, played until the player is out or has won: the blinds rise on the
// server's clock, the result says the place and the prize, and its button leads back to the lobby.
'use strict';

const assert = require('node:assert/strict');
const { journey } = require('./support/journey');
const { RESULT_POPUP, botMove, longChips, playUntil, shortChips } = require('./support/sitngo');

journey('a Sit-n-Go from the lobby plays to its result, and the chips on screen are the server\'s', { seed: 4 }, async (world) => {
  const { server } = world;
  Object.assign(server.tables.knobs, { botSeconds: 0.3, levelSeconds: 40 });
  const game = await world.signIn({ account: { exp: 250, chips: 100000 } });

  await game.tap('sitandgo');
  await game.popup('_GameTypes/SitNGo_SelectCoins_Popup');
  await game.wait(0.5); // the popup reads its toggles as it starts
  await game.tap('five');
  await game.tap('enter');
  await game.scene('GameScene');
  const table = game.account.table;
  assert.equal(table.kind.game_name, 'sit-and-go');
  server.tables.knobs.botMove = botMove(table);

  const results = [];
  server.on('sent', (envelope) => { if (envelope.event === 'sitandgo_winner') results.push(envelope.response); });

  // The first level's blinds and its clock, and then the rise.
  const blinds = (bigBlind) => `$${bigBlind / 2}/$${bigBlind}`;
  const first = table.kind.big_blind;
  await playUntil([game], table, async () => (await game.text('currentBlindText'))?.endsWith(blinds(first)));
  assert.match(await game.text('nextBlindTimerText'), /^0\d:\d\d$/);
  assert.equal(await game.text('nextBlindText'), blinds(2 * first));
  await playUntil([game], table, async () => (await game.text('currentBlindText'))?.endsWith(blinds(2 * first)));
  assert.equal(await game.text('blindsOnTableText'), blinds(2 * first));

  // Everyone is all in from here, so the game soon ends for the player.
  await playUntil([game], table, ({ popups }) => popups.includes(RESULT_POPUP));
  const [{ rank, reward }] = results;
  await game.wait(1.5); // in which the prize counts up
  assert.equal(await game.text(reward > 0 ? 'rankText' : 'rankText_1'), String(rank));
  assert.equal(await game.text('prizeText'), longChips(reward));
  assert.equal(Boolean(await game.text('sitngowatch')), rank > 2);

  await game.tap('sitngoleave');
  await game.reachMenu();
  assert.ok(!game.account.table);
  await game.until(async () => await game.text('playerCoinsText') === shortChips(game.account.chips));
});
