// Entering, playing at and leaving the tables, which lie in ../tables.
//
// `account.table` is the table that a player sits at or watches. The tables emit:
//   seated, unseated (account, table)
//   handPlayed (account, { game, table, won, winnings, staked, rank, cards, holeCards })
//       after a round of any game, for bots too; `rank` and its five `cards` only after a showdown
//   sitAndGoPlayed (account, { table, place, prize })
'use strict';

const { levelOf } = require('../accounts');
const { Refusal } = require('../refusal');
const { parseCards } = require('../tables/cards');
const { MULTIPLIERS } = require('../tables/lucky7_table');
const { Tables } = require('../tables/tables');

const MOVES = ['fold', 'check', 'call', 'raise', 'all_in', 'select_variation',
  'bet', 'repeat', 'hit', 'stand', 'double', 'split', 'insurance'];

function orRefuse(found, code = 'tableNotFound') {
  if (!found) throw new Refusal(code);
  return found;
}

function serveEntering(server) {
  const { handlers, tables, config } = server;

  const kindAmong = (kinds, id) => orRefuse(kinds.find((kind) => kind.game_id === Number(id)));
  /** The table menu's "exit" tells the server nothing, so a player may still be at a table. */
  const leaveQuietly = (account) => account.table?.leave(account);
  const checkChips = (account, kind) => orRefuse(account.chips >= kind.min_coins, 'lowChips');

  function join(account, room, options) {
    const table = orRefuse(tables.get(Number(room)));
    if (account.table === table) return table.comeBack(account);
    leaveQuietly(account);
    return table.enter(account, options);
  }

  handlers.set('entergame', (account, { room, game_id: id, cardbar, buyInMax, autoReBuy }) => {
    // An invitation is accepted with "cardbar"; who only wants to watch a friend sends none.
    if (room !== undefined) return join(account, room, { cardbar, cameToWatch: cardbar === undefined });

    const { privateTables, ...publicGames } = server.games;
    const kind = kindAmong(Object.values(publicGames).flat(), id);
    orRefuse(kind.game_name !== 'sit-and-go' || levelOf(account) >= config.sit_and_go_level, 'minimumLevelRequired');
    leaveQuietly(account);
    checkChips(account, kind);
    return tables.findOrOpen(kind).enter(account, { cardbar, buyInMax, autoReBuy });
  });

  handlers.set('hostprivategame', (account, { game_id: id, cardbar }) => {
    const kind = kindAmong(server.games.privateTables, id);
    const price = Number(config.need_gems_privatetable);
    orRefuse(account.gems >= price, 'lowGems');
    leaveQuietly(account);
    checkChips(account, kind);

    account.gems -= price;
    const table = tables.open(kind, true);
    server.push(account, 'hostprivategame', { code: String(table.room) });
    table.enter(account, { cardbar });
  });

  handlers.set('enterprivategame', (account, { code, cardbar }) => {
    orRefuse(tables.get(Number(code))?.isPrivate);
    join(account, code, { cardbar });
  });

  handlers.set('switchtable', (account, { cardbar }) => {
    const table = orRefuse(account.table);
    orRefuse(table.commandsFor(account).switchtable, 'invalidAction');
    const { buyInMax, autoReBuy } = table.visitors.get(account);

    // The client reloads its scene on "leave"; its queue carries what follows into the new one.
    server.push(account, 'leave', table.leave(account));
    tables.findOrOpen(table.kind, table).enter(account,
      { cardbar, autoReBuy, buyInMax: buyInMax && account.chips >= table.kind.min_coins });
  });

  handlers.set('leave', (account) =>
    account.table?.leave(account) ?? { profile: server.accounts.profileOf(account), look: {} });
}

function servePlaying({ handlers }) {
  const atTable = (event, handle) =>
    handlers.set(event, (account, data) => { handle(orRefuse(account.table), account, data); });
  const handAt = (table) => orRefuse(table.hand, 'invalidCards');

  atTable('takeseat', (table, account, data) => table.takeSeat(account, Number(data.seat), Number(data.chipsinhand)));
  atTable('unseat', (table, account) => table.standUp(orRefuse(table.seatOf(account), 'notSeated')));
  // Everybody in a seat is dealt in.
  atTable('ready', () => {});
  for (const move of MOVES) atTable(move, (table, account, data) => table.act(account, { ...data, move }));
  atTable('setCards', (table, account, { cards }) => handAt(table).setHoleCards(account, parseCards(cards)));
  atTable('dealCards', (table, account, { cards }) => handAt(table).setBoard(parseCards(cards)));
}

function serveReturning(server) {
  server.on('offline', (account) => account.table?.loseConnection(account));
  server.on('login', (account, response) => { response.room = account.table?.room ?? -1; });
  // Signing in ends with the friend list, which loads the menu. Sent before it, "relogin" could lose to it.
  server.on('served', (account, event) => {
    if (event === 'viewFriends' && account.table?.visitors.get(account).isAway) account.table.comeBack(account);
  });
}

module.exports = (server) => {
  server.tables = new Tables(server);
  server.config.need_gems_privatetable = '10';
  for (const [area, times] of Object.entries(MULTIPLIERS)) server.config[`luckyseven_${area}_reward`] = times;
  server.on('account', (account) => { account.table = null; });

  serveEntering(server);
  servePlaying(server);
  serveReturning(server);
};
