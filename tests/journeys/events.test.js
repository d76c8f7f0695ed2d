// The event games, each entered through the lobby's events button and played to a payout: Ten To
// Ace deals only tens to aces, red poker only hearts and diamonds, and all-in-or-fold offers nothing
// but those two moves.
'use strict';

const assert = require('node:assert/strict');
const { journey } = require('./support/journey');
const { playToPayout, sitDown } = require('./support/payout');
const { usable } = require('./support/table');

const SHOTS = process.env.QUELLMOOR_SHOTS;

/** The faces on the table, as "Cards/SUIT/RANK" with the suits 0 diamonds, 1 clubs, 2 hearts, 3 spades. */
async function faces(game) {
  return (await game.read('zoomTransform')).filter(({ visible, sprite }) => visible && sprite !== 'Cards/back')
    .map(({ sprite }) => sprite);
}

const OTHER_MOVES = ['checkButton', 'callButton', 'raiseButton', 'raiseSlider', 'checkFoldToggle', 'checkToggle',
  'callToggle'];

const GAMES = [
  {
    listing: 'tentoace', events: ['tentoace', 'blackjack'], name: 'tentoace', title: 'Ten To Ace',
    card: (face) => /\/(10|j|q|k|a)$/.test(face),
  },
  {
    listing: 'redpoker', events: ['tentoace', 'redpoker'], toggle: 'UpdateToggles#2', name: 'redpoker', title: 'Red Poker',
    card: (face) => /^Cards\/[02]\//.test(face),
  },
  {
    listing: 'allinorfold', events: ['allinorfold', 'redpoker'], name: 'allin_or_fold', title: 'All-in or Fold',
    view: (view) => {
      const offered = OTHER_MOVES.filter((name) => usable(view, name));
      assert.deepEqual(offered, [], 'a move besides all in and fold');
      if (usable(view, 'foldButton')) assert.ok(usable(view, 'all_inButton'), 'no all in beside fold');
    },
  },
];

for (const { events, toggle, name, title, card = () => true, view: checkView = () => {} } of GAMES) {
  journey(`an event table of ${title} is entered from the lobby and plays to its payout`, { seed: 6 }, async (world) => {
    world.server.eventGames = events;
    Object.assign(world.server.tables.knobs, { bots: 2, botSeconds: 0.4 });
    const game = await world.signIn({ account: { chips: 5_000_000 } });

    await game.tap('events');
    await game.wait(0.5); // the popup reads its toggles as it starts
    if (toggle) await game.tap(toggle);
    await game.tap('enter');
    await game.scene('GameScene');
    const table = game.account.table;
    assert.equal(table.kind.game_name, name);
    assert.equal(await game.text('tableTypeText'), title);
    await sitDown(game);

    let shown = [];
    let ownTurns = 0;
    const inspect = async (view) => {
      checkView(view);
      if (usable(view, 'foldButton')) ownTurns++;
      shown = [...new Set([...shown, ...await faces(game)])];
      return false;
    };
    // The first payout may be of a hand dealt before the player sat down.
    await playToPayout(world, game, { inspect });
    if (SHOTS) await game.shot(`${SHOTS}/event-${name}.png`);
    await playToPayout(world, game, { inspect });
    assert(ownTurns > 0, 'never had a turn');
    assert(shown.length >= 2, 'no cards seen');
    assert.deepEqual(shown.filter((face) => !card(face)), [], 'cards from outside the deck');
    await game.quit();
  });
}
