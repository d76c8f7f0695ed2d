'use strict';

const assert = require('node:assert/strict');
const { journey } = require('./support/journey');

journey('a new player picks a username, and the next start signs in by itself', async (world) => {
  world.server.accounts.create({ uid: 'earlier', username: 'Ada' });
  const game = await world.launch();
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
  await again.tap('guest');
  await again.reachMenu();
  await again.tap('holdem');
  await again.tap('enter');
  await again.scene('GameScene');
  assert.equal(world.sent('entergame')[0].cardbar, false);
});

journey('each table selection asks for the table chosen, and a refusal lifts the overlay', async (world) => {
  const game = await world.signIn({ account: { exp: 250, chips: 5000000 } });
  const { games, eventGames } = world.server;
  /** The kinds of a listing that the toggles leave, cheapest first. */
  const kinds = (listing, { seats, timer, key = 'small_blind' } = {}) => games[listing]
    .filter(({ max_seats: size, timer_type: speed }) =>
      (seats === undefined || (size === 9) === (seats === 9)) && (timer === undefined || speed === timer))
    .sort((a, b) => a[key] - b[key]);
  const poker = (kind, buyInMax, autoReBuy) => ({ game_id: kind.game_id, buyInMax, autoReBuy, cardbar: true });

  const picks = [
    { button: 'holdem', expected: poker(kinds('holdem', { seats: 9, timer: 'fast' })[0], true, false) },
    {
      button: 'omaha',
      taps: ['five', 'slow', 'maxbuyin', 'autorebuy', 'plus', 'plus'],
      expected: poker(kinds('omaha', { seats: 5, timer: 'slow' })[2], false, true),
    },
    {
      button: 'sitandgo',
      taps: ['five', 'plus'],
      expected: { game_id: kinds('sit_and_go', { seats: 5, key: 'buyin_amount' })[1].game_id, cardbar: false },
    },
    { button: 'lucky7', expected: poker(kinds('luckseven', { key: 'buyin_amount' })[0], true, false) },
    { button: 'variation', taps: ['slow'], expected: poker(kinds('variation', { seats: 9 })[0], true, false) },
    {
      button: 'events',
      taps: ['UpdateToggles#2', 'plus'],
      expected: poker(kinds(eventGames[1], { seats: 5, timer: 'fast' })[1], true, false),
    },
  ];
  for (const { button, taps = [], expected } of picks) {
    await game.tap(button);
    await game.wait(0.5); // the popup reads its toggles as it starts
    for (const name of taps) await game.tap(name);
    world.server.refuseNext('entergame', 'tableNotFound');
    await game.tap('enter');
    await game.sees('Table not found.');
    const view = await game.until((shown) => !shown.loading);
    assert.equal(view.scene, 'MainMenuScene', button);
    assert.equal(JSON.stringify(world.sent('entergame').at(-1)), JSON.stringify(expected), button);
    await game.tap('close');
  }
  assert.equal(world.sent('entergame').length, picks.length);
});
