'use strict';

const assert = require('node:assert/strict');
const { journey } = require('./support/journey');

const STORE_POPUP_MISSING = /^Exception in a popup's template: .*\/(_InApp|Ads)\//;

journey('a new player picks a username, and the next start signs in by itself', async (world) => {
  world.server.accounts.create({ uid: 'earlier', username: 'Ada' });
  const game = await world.launch();
  game.expectLog(STORE_POPUP_MISSING);
  await game.tap('guest');
  await game.popup('Extras/Title_Popup_Username');

  await game.type('inputField', 'Ada');
  await game.tap('setname');
  await game.sees('That username is already taken.');
  await game.type('inputField', 'Grace');
  await game.tap('setname');
  await game.until(async () => await game.text('playerName') === 'Grace');
  await game.quit();

  const again = await world.launch({ data: game.data });
  await again.scene('MainMenuScene');
  await again.until(async () => await again.text('playerCoinsText') === '$50K');
  assert.equal(await again.text('playerName'), 'Grace');
});

journey('a drop on the menu signs in again', async (world) => {
  const game = await world.signIn();
  game.expectLog(STORE_POPUP_MISSING);
  game.account.chips = 777000;
  world.server.drop();
  await game.until(() => world.sent('login').length === 2);
  await game.sees('$777K');
  await game.reachMenu();
  await game.tap('inbox');
  await game.popup('Extras/InboxPanel');
});

journey('a confirmed language signs out, and it survives a restart as the switches do', async (world) => {
  const game = await world.signIn();
  game.expectLog(STORE_POPUP_MISSING);
  await game.tap('settings');
  await game.tap('handStrengthButton');
  await game.tap('OpenLanguagePanel');
  await game.tap('change#2');
  await game.tap('close');
  await game.tap('change#2');
  await game.sees('Change language?');
  await game.tap('yes');
  await game.sees('Jugar como invitado');
  await game.quit();

  const again = await world.launch({ data: game.data });
  again.expectLog(STORE_POPUP_MISSING);
  await again.tap('guest');
  await again.reachMenu();
  await again.tap('holdem');
  await again.tap('enter');
  await again.scene('GameScene');
  assert.equal(world.sent('entergame')[0].cardbar, false);
});
