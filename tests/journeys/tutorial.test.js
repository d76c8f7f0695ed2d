'use strict';

const assert = require('node:assert/strict');
const { journey } = require('./support/journey');

const LESSON = 'GameScene-Tutorial';
const REPLAY = 'GameScene-ActivityLog';

/** Taps through the lesson hand as a player would: Next, or the one live action button, as soon as it shows. */
async function playLesson(game, seen = new Set()) {
  for (;;) {
    const view = await game.until((shown) => {
      shown.texts.forEach((text) => seen.add(text));
      return shown.scene !== LESSON || shown.controls.some(({ names, enabled }) =>
        names.includes('lessonNext') || (enabled && /^Click_Me_(Call|Check)$/.test(names[0])));
    }, 60);
    if (view.scene !== LESSON) return view;
    const live = view.controls.find(({ names, enabled }) => enabled && /^Click_Me_(Call|Check)$/.test(names[0]));
    await game.tap(live ? live.names[0] : 'lessonNext');
  }
}

/** Takes a seat at a Hold'em table from the menu. */
async function sitDown(world, game) {
  await game.tap('holdem');
  await game.tap('enter');
  await game.scene('GameScene');
  await game.tap('TakeSeat');
  await game.tap('takeseat');
  await game.until(() => world.sent('takeseat').length > 0);
}

journey('a new player is led by taps alone from the first start to a seat at a real table', async (world) => {
  const game = await world.launch();
  await game.tap('guest');
  await game.type('inputField', 'Grace');
  await game.tap('setname');
  await game.popup('_InApp/WelcomeBonus');
  await game.tap('collect');
  await game.popup('_InApp/OneTimePromoBonus');
  await game.tap('close');

  // The tour: greeting, counters, two hints and the daily login, which the player must open.
  await game.sees('Hi Grace,');
  for (let stage = 0; stage < 5; stage++) await game.tap('tourContinue');
  await game.tap('weeklybonus');
  await game.tap('claim');
  await game.until((view) => view.popups.length === 0 && view.texts.some((text) => text.startsWith("That's all!")));
  await game.tap('tourContinue');
  await game.until((view) => !view.controls.some(({ names }) => names.includes('tourSkip')));
  assert.equal(world.sent('collect_bonus').length, 1);

  await game.tap('holdem');
  await game.popup('Extras/Title_Popup_Holdem_Tutorial');
  await game.tap('no');
  await game.scene(LESSON);
  await game.sees('Welcome to Texas Hold');
  const seen = new Set();
  const after = await playLesson(game, seen);
  assert.equal(after.scene, 'MainMenuScene');
  assert(seen.has("You win the pot of $300! That's Texas Hold'em: bet, watch the shared cards, and make the best hand."),
    'the win was said in full');
  assert.equal(world.sent('entergame').length, 0, 'the lesson asks the server for nothing');
  // The lesson's made-up stacks never become the balance: the menu counts up to the server's.
  const { chips } = [...world.server.accounts.values()].find(({ username }) => username === 'Grace');
  await game.until(async () => await game.text('playerCoinsText') === `$${chips / 1000}K`);

  await game.reachMenu();
  await sitDown(world, game);
});

journey('a player who skips both tutorials is offered neither again, also after a restart', async (world) => {
  const game = await world.signIn({ stored: { MainMenuTutorialIndex: 3, HoldemTutorial: 0 } });
  await game.tap('tourSkip');
  await game.tap('holdem');
  await game.popup('Extras/Title_Popup_Holdem_Tutorial');
  await game.tap('no');
  await game.scene(LESSON);
  await game.tap('lessonSkip');
  await game.scene('MainMenuScene');
  await game.quit();

  const again = await world.launch({ data: game.data });
  await again.reachMenu();
  const menu = await again.look();
  assert(!menu.controls.some(({ names }) => names.includes('tourSkip')), 'no second tour');
  await again.tap('holdem');
  await again.popup('_GameTypes/Holdem_SelectCoins_Popup');

  // The settings still replay the lesson on demand.
  await again.tap('close');
  await again.tap('settings');
  await again.tap('OpenTutorialScene');
  await again.scene(LESSON);
  await again.tap('lessonSkip');
  await again.scene('MainMenuScene');
});

journey('a played hand is replayed on its seats, and a live table works afterwards', { speed: 8 }, async (world) => {
  const game = await world.signIn();
  await sitDown(world, game);
  const account = world.server.accounts.get(game.account.uid);
  await game.until(() => account.history.length > 0, 120);
  const [hand] = account.history;
  await game.tap('menu');
  await game.tap('leave');
  await game.reachMenu();

  await game.tap('settings');
  await game.tap('OpenActivityLogPanel');
  await game.popup('ActivityLog/ActivityLogPanel');
  await game.sees('9 Players / FAST');
  await game.tap('play');
  await game.scene(REPLAY);
  assert.equal(world.sent('view_gameplay').at(-1).session_id, account.history[0].summary.session_id);
  const seated = hand.accounts.map(({ username, name }) => username ?? name);
  await game.until((view) => seated.every((name) => view.texts.includes(name)));
  await game.tap('backToMenu');
  await game.reachMenu();

  await game.tap('holdem');
  await game.tap('enter');
  await game.scene('GameScene');
  await game.until((view) => view.texts.some((text) => text.startsWith('Big blind')), 60);
});
