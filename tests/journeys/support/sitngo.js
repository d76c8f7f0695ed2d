'use strict';

const { usable } = require('./table');

/** The level from which everyone at a Sit-n-Go pushes every chip in, so that the game soon ends. */
const SHOVE_FROM_LEVEL = 1;

/** A bot's move at `table`: check or call while the first blinds last, then all in. */
function botMove(table) {
  return (prompt) => {
    if (table.level >= SHOVE_FROM_LEVEL && prompt.all_in) return { move: 'all_in' };
    return { move: prompt.check ? 'check' : prompt.call ? 'call' : 'all_in' };
  };
}

/** Makes the local player's move by the bots' plan if it is their turn in `view`. */
async function playTurn(game, table, view) {
  if (!usable(view, 'foldButton')) return false;
  const shove = table.level >= SHOVE_FROM_LEVEL && usable(view, 'all_inButton');
  const name = shove ? 'all_inButton' : ['checkButton', 'callButton', 'all_inButton'].find((b) => usable(view, b));
  await game.command(`tap ${name}`).catch(() => {}); // the turn may have ended since the look
  return true;
}

/**
 * Plays the turns of every one of `games` until `done(view, game)` has held for each of them once;
 * those for whom it holds go on playing.
 */
async function playUntil(games, table, done) {
  const finished = new Set();
  while (finished.size < games.length) {
    let moved = false;
    for (const game of games) {
      const view = await game.look();
      if (await done(view, game)) finished.add(game);
      moved = (await playTurn(game, table, view)) || moved;
    }
    if (!moved) await games[0].wait(0.2);
  }
}

const RESULT_POPUP = '_GameTypes/Title_Popup_SitNGoWinner';

/** How the client writes an amount in full, "$1,500". */
const longChips = (amount) => `$${amount.toLocaleString('en-US')}`;

/** How the lobby writes a balance, "$97.5K", rounding a half to even as the client does. */
function shortChips(amount) {
  const power = amount >= 1000 ? Math.floor(Math.log10(amount) / 3) : 0;
  const hundredths = (amount / 1000 ** power) * 100;
  const rounded = Math.round(hundredths) - (hundredths % 1 === 0.5 && Math.round(hundredths) % 2 ? 1 : 0);
  return `$${rounded / 100}${['', 'K', 'M', 'B', 'T'][power]}`;
}

module.exports = { RESULT_POPUP, botMove, longChips, playTurn, playUntil, shortChips };
