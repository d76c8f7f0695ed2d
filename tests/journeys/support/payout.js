'use strict';

const { usable } = require('./table');

/** What a seat's chip text says for a stack. */
const stackText = (stack) => (stack > 0 ? `$${stack.toLocaleString('en-US')}` : 'All In');

/** The stacks that the seats show, in any order. */
async function shownStacks(game) {
  const texts = (await game.read('playerChipsText')).filter(({ visible }) => visible).map(({ texts }) => texts.join(' '));
  return texts.sort();
}

/** The first move of these that the action panel offers. */
const PASSIVE = ['checkButton', 'callButton', 'all_inButton', 'foldButton'];

/**
 * Watches `table` for its payout. From the "gameover" on, `stacks` are what the seats must show, in
 * any order, and the server holds every later reply (`held`) until `next()` lets them go and waits
 * for the next payout. `stop()` ends the watch and lets everything go.
 */
function watchPayouts(server, table) {
  const payouts = {
    stacks: null,
    held: null,
    /** Waits until the seats show the server's stacks. */
    shown: (game) => game.until(async () => JSON.stringify(await shownStacks(game)) === JSON.stringify(payouts.stacks)),
    next() {
      payouts.held?.();
      [payouts.held, payouts.stacks] = [null, null];
    },
    stop() {
      server.off('sent', see);
      payouts.held?.();
    },
  };
  const see = (envelope) => {
    if (envelope.event === 'gameover') payouts.stacks = table.seated.map(({ stack }) => stackText(stack)).sort();
    else if (payouts.stacks && !payouts.held) payouts.held = server.stall();
  };
  server.on('sent', see);
  return payouts;
}

/**
 * Plays the hand under way to its payout, making the first move offered of `moves` on each turn,
 * and `inspect(view)` looks at every view on the way; when it gives true, the play stops there and
 * this gives null. Once the server has paid, it holds every later reply until the client has drained
 * its queue and shows the server's stacks, and `settled()` has looked at the table. Gives the stacks.
 */
async function playToPayout(world, game, { moves = PASSIVE, inspect = () => {}, settled = () => {} } = {}) {
  const payouts = watchPayouts(world.server, game.account.table);
  try {
    for (;;) {
      const view = await game.look();
      if (await inspect(view)) return null;
      if (payouts.held && view.replies === 0) break;
      const move = usable(view, 'foldButton') && moves.find((name) => usable(view, name));
      if (move) await game.tap(move);
      else await game.wait(0.2);
    }
    await payouts.shown(game);
    await settled();
    return payouts.stacks;
  } finally {
    payouts.stop();
  }
}

/** Takes the first free seat, buying in with what the buy-in offers. */
async function sitDown(game) {
  await game.tap('TakeSeat');
  await game.tap('takeseat');
  await game.until(() => game.account.table.seatOf(game.account));
}

module.exports = { playToPayout, shownStacks, sitDown, stackText, watchPayouts };
