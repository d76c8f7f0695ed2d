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
 * Plays the hand under way to its payout, making the first move offered of `moves` on each turn,
 * and `inspect(view)` looks at every view on the way; when it gives true, the play stops there and
 * this gives null. Once the server has paid, it holds every later reply until the client has drained
 * its queue and shows the server's stacks, and `settled()` has looked at the table. Gives the stacks.
 */
async function playToPayout(world, game, { moves = PASSIVE, inspect = () => {}, settled = () => {} } = {}) {
  const { server } = world;
  const table = game.account.table;
  let release = null;
  let stacks = null;
  const watch = (envelope) => {
    if (envelope.event === 'gameover') stacks = table.seated.map(({ stack }) => stackText(stack)).sort();
    else if (stacks && !release) release = server.stall();
  };
  server.on('sent', watch);
  try {
    for (;;) {
      const view = await game.look();
      if (await inspect(view)) return null;
      if (release && view.replies === 0) break;
      const move = usable(view, 'foldButton') && moves.find((name) => usable(view, name));
      if (move) await game.tap(move);
      else await game.wait(0.2);
    }
    await game.until(async () => JSON.stringify(await shownStacks(game)) === JSON.stringify(stacks));
    await settled();
    return stacks;
  } finally {
    server.off('sent', watch);
    release?.();
  }
}

/** Takes the first free seat, buying in with what the buy-in offers. */
async function sitDown(game) {
  await game.tap('TakeSeat');
  await game.tap('takeseat');
  await game.until(() => game.account.table.seatOf(game.account));
}

module.exports = { playToPayout, shownStacks, sitDown, stackText };
