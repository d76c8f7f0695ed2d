// Hand after hand at the poker table, played by tapping, and a drop in the middle of a hand.
'use strict';

const assert = require('node:assert/strict');
const { journey } = require('./support/journey');
const { shownStacks, watchPayouts } = require('./support/payout');
const { enterTable, myTurn, usable } = require('./support/table');

// The store's popups and the level-up reward, which a long run reaches, are built elsewhere.
/** CI plays a short form; QUELLMOOR_TABLE_HANDS=200 plays the long one. */
const HANDS = Number(process.env.QUELLMOOR_TABLE_HANDS ?? 20);

const ROTATION = [
  'callButton', 'raise', 'checkButton', 'extraButtons_HalfPotButton', 'callButton', 'extraButtons_FullPotButton',
  'checkButton', 'extraButtons_BetPotButton', 'raise', 'foldButton', 'callButton', 'all_inButton',
  'extraButtons_AllinButton',
];

/**
 * Makes every move of the action panel, each new one first and then in rotation, and now and then
 * chooses ahead with a pre-action toggle.
 */
class Player {
  #turns = 0;
  #waits = 0;
  moves = new Set();

  constructor(game) {
    this.game = game;
  }

  /** Gives whether it tapped something. */
  async play(view) {
    if (usable(view, 'foldButton')) return this.#act(view);
    const toggles = ['checkFoldToggle', 'checkToggle', 'callToggle'].filter((name) => usable(view, name));
    if (toggles.length && this.#waits++ % 7 === 0) {
      // The panel may have gone since the look: the turn has come, or the hand is over.
      const name = toggles[this.#waits % toggles.length];
      const tapped = await this.game.command(`tap ${name}`).then(() => true, () => false);
      if (tapped) this.moves.add(name);
      return tapped;
    }
    return false;
  }

  /** A move not yet made comes first; then the rotation goes on. */
  async #act(view) {
    const can = (move) => usable(view, move === 'raise' ? 'raiseSlider' : move);
    const move = ROTATION.find((each) => !this.moves.has(each) && can(each)) ??
      [...ROTATION, ...ROTATION].slice(this.#turns++ % ROTATION.length).find(can) ?? 'foldButton';
    if (move === 'raise') {
      const slider = view.controls.find(({ names }) => names.includes('raiseSlider'));
      await this.game.slide('raiseSlider', Math.max(1, Math.round(slider.max / 3)));
      await this.game.tap('raiseButton');
    } else {
      await this.game.tap(move);
    }
    this.moves.add(move);
    return true;
  }
}

/**
 * Plays `hands` hands at `table`. After each, with the server held, the client must have drained
 * its queue, show the server's stacks and, once the table is cleared, hold no more objects than
 * after the first hands.
 */
/**
 * The objects that the client holds once the last payout has left the table. A showdown of several
 * pots stays on the table longer, so a count above the first hands' is taken again for a while; one
 * that does not come down is a leak.
 */
async function settledCount(game, counts) {
  const settled = counts.length < 3 ? Infinity : Math.max(...counts.slice(0, 3));
  let objects = (await game.command('count')).objects;
  for (let tries = 0; objects > settled && tries < 10; tries++) {
    await game.wait(1);
    objects = (await game.command('count')).objects;
  }
  return objects;
}

async function playHands(world, game, table, hands, player) {
  const payouts = watchPayouts(world.server, table);
  const counts = [];
  try {
    for (let hand = 0; hand < hands;) {
      const view = await game.look();
      assert.equal(view.scene, 'GameScene');
      if (payouts.held && view.replies === 0) {
        await payouts.shown(game);
        await game.wait(3.5); // the table clears three seconds after the payout
        counts.push(await settledCount(game, counts));
        payouts.next();
        hand++;
      } else if (!await player.play(view)) {
        await game.wait(0.2);
      }
    }
  } finally {
    payouts.stop();
  }
  const settled = Math.max(...counts.slice(0, 3));
  assert(counts.every((count) => count <= settled), `objects after each hand: ${counts}`);
}

journey('hand after hand of Hold\'em and Omaha, the stacks on screen are the server\'s', { seed: 3 }, async (world) => {
  Object.assign(world.server.tables.knobs, { botSeconds: 0.4 });
  const game = await world.signIn({ account: { chips: 5_000_000 } });
  const player = new Player(game);

  const holdem = await enterTable(world, game, { name: 'holdem', seats: 9, buyInMax: true, autoReBuy: true });
  await playHands(world, game, holdem, Math.ceil(HANDS / 2), player);

  await game.tap('menu');
  await game.tap('leave');
  await game.reachMenu();
  const omaha = await enterTable(world, game, { name: 'omaha', seats: 5, buyInMax: true, autoReBuy: true });
  assert.equal(omaha.name, 'omaha');
  await playHands(world, game, omaha, Math.floor(HANDS / 2), player);

  const every = [...new Set(ROTATION), 'checkFoldToggle', 'checkToggle', 'callToggle'];
  const missed = every.filter((move) => !player.moves.has(move));
  // An all-in alone is offered only to a short stack, which a long run meets.
  if (HANDS >= 100) assert.deepEqual(missed, []);
  else assert(missed.length <= 2, `never made: ${missed}`);
});

journey('a drop in the middle of a hand returns the player to the seat as it was', { seed: 5 }, async (world) => {
  Object.assign(world.server.tables.knobs, { bots: 3, botSeconds: 0.4, turnSeconds: 60 });
  const game = await world.signIn();
  await enterTable(world, game, { name: 'holdem', seats: 5, buyInMax: true });

  // Into the hand: call once, then wait for the next turn.
  await myTurn(game);
  await game.tap(usable(await game.look(), 'checkButton') ? 'checkButton' : 'callButton');
  await game.until((view) => !usable(view, 'foldButton'));
  await myTurn(game);
  await game.wait(0.6); // for the last bet marker and the cards to settle

  // Folded seats keep their greyed cards until the hand ends, but a look deals only those in it.
  const table = async () => {
    const cards = (await game.read('zoomTransform')).filter(({ visible, sprite }) => visible && sprite !== 'Cards/back')
      .map(({ sprite, x, y }) => `${sprite}@${Math.round(x)},${Math.round(y)}`).sort();
    const bets = (await game.read('potText')).filter(({ visible }) => visible).map(({ texts }) => texts.join(' ')).sort();
    return { cards, bets, stacks: await shownStacks(game), pot: await game.text('potText') };
  };
  const before = await table();
  assert(before.cards.length >= 5, JSON.stringify(before));
  const { hand } = game.account.table;
  const others = hand.players.filter((seat) => seat.inRound && seat.account !== game.account).length;

  world.server.drop();
  await game.until((view) => view.scene !== 'GameScene');
  await game.scene('GameScene');
  await myTurn(game);
  await game.wait(1.2); // for the pot to count up again
  assert.deepEqual(await table(), before);
  const backs = (await game.read('zoomTransform')).filter(({ visible, sprite }) => visible && sprite === 'Cards/back');
  assert.equal(backs.length, 2 * others);
  const ring = (await game.read('timerSlider')).filter(({ visible }) => visible);
  assert.equal(ring.length, 1);
  await game.tap('foldButton');
  await game.until(() => world.sent('fold').length === 1);
});
