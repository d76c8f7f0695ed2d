'use strict';

/**
 * Takes a signed-in player from the main menu to the cheapest table of a game, as if they had picked
 * it in the lobby. Gives the server's table; the options are those of the "entergame" request.
 */
async function enterTable(world, game, { name = 'holdem', seats = 5, ...options } = {}) {
  const { games, handlers } = world.server;
  const kind = games[name].find(({ max_seats: size }) => size === seats);
  handlers.get('entergame')(game.account, { game_id: kind.game_id, cardbar: true, ...options });
  await game.scene('GameScene');
  return game.account.table;
}

/** The control of that name in a view, if it can be used. */
const usable = (view, name) => view.controls.find(({ names, enabled }) => enabled && names.includes(name));

/** Waits for the local player's turn. */
const myTurn = (game) => game.until((view) => usable(view, 'foldButton'));

module.exports = { enterTable, myTurn, usable };
