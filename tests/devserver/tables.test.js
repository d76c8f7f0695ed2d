// Rounds with chosen cards and dice, and what happens around them.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { parseCards } = require('../../tools/devserver/tables/cards');
const { dividePots } = require('../../tools/devserver/tables/pots');
const { RULES } = require('../../tools/devserver/tables/rules');
const { Casino } = require('./support/casino');

/** A server whose tables have no bots, and a player seated for each uid. */
function amongPeople(game, uids, knobs) {
  const casino = new Casino();
  Object.assign(casino.tables.knobs, { bots: 0, ...knobs });
  const players = uids.map((uid) => casino.seat(uid, game));
  return { casino, players, table: players[0].account.table };
}

function awaitTurn(casino, { account }) {
  casino.until(() => account.table.turn?.seat.account === account);
  return account.table.turn.prompt;
}

const eventsOf = (player) => player.heard.splice(0).map(({ event }) => event);

test('hands are rated by their game, with hints at draws', () => {
  for (const [game, hole, board, rank, hints] of [
    ['holdem', 'Ah Kh', 'Qh Jh Th 2c 2d', 'royalflush', []],
    ['holdem', 'Ah 2c', '3d 4s 5h', 'straight', []],
    ['holdem', 'Ah 2h', '9h Kh 5c', 'highcard', ['color']],
    ['holdem', '8h 9c', 'Td Js 2c', 'highcard', ['number', 'number']],
    ['omaha', 'Ah Kc 7d 7s', 'Qh Jh 4h 2h', 'onepair', ['number']],
  ]) {
    const cards = [hole, board].map((text) => parseCards(text));
    assert.equal(RULES[game].rate(...cards).rank, rank);
    assert.deepEqual(RULES[game].hints(...cards).map(({ type }) => type), hints, `${hole} on ${board}`);
  }
  const [aces, nothing] = ['As Ah', '7c 2d'].map((hole) => RULES.lowhands.rate(parseCards(hole), []));
  assert(RULES.lowhands.compare(nothing, aces) < 0);
});

test('the chips of a player who has left stay in the pots', () => {
  const players = [[100, true], [300, true], [900, false]].map(([staked, inRound]) => ({ staked, inRound }));
  assert.deepEqual(dividePots(players).map(({ name, amount }) => [name, amount]),
    [['mainpot', 300], ['sidepot', 1000]]);
});

test('all-ins make main, side and returned pots, and a loser buys in again or stands up', () => {
  const deal = { hands: { short: 'As Ah', middle: 'Ks Kh', deep: '7c 2d' }, board: '3s 8d 9c Jh 4h' };
  const { casino, players, table } = amongPeople('holdem', ['short', 'middle', 'deep', 'broke', 'again'],
    { deals: [deal] });
  Object.assign(deal.hands, { broke: '7d 2c', again: '7h 2s' });
  table.visitors.get(players[4].account).autoReBuy = true;
  [1000, 3000, 8000, 1000, 1000].forEach((stack, index) => { table.seatOf(players[index].account).stack = stack; });

  while (!players[0].last('gameover')) {
    casino.until(() => table.turn || players[0].last('gameover'));
    table.turn?.seat.account.socket.ask(table.turn.prompt.all_in ? 'all_in' : 'call');
  }
  const paid = players[0].last('gameover').response.map(({ msg, pot, players: entries }) =>
    [msg, pot, entries.find(({ prize }) => prize > 0).uid]);
  assert.deepEqual(paid.slice(0, 2), [['mainpot', '5000', 'short'], ['sidepot', '4000', 'middle']]);
  assert.deepEqual(paid.slice(2), [['returnpot', '5000', 'deep']]);

  casino.until(() => !table.seatOf(players[3].account));
  assert.deepEqual(players.map(({ account }) => table.seatOf(account)?.stack), [5000, 4000, 5000, undefined, 10000]);
});

test('an illegal move is refused and prompted again; missed turns cost the seat', () => {
  const { casino, players: [player], table } = amongPeople('holdem', ['player'], { bots: 2 });
  const prompt = awaitTurn(casino, player);
  assert.equal(player.ask('raise', { raise: String(prompt.raise.split(',')[1] - 1) }), 'invalidAction');
  casino.until(() => player.last('prompt'), 0);
  assert.deepEqual(player.last('prompt'), { event: 'prompt', status: 'success', ...prompt });

  casino.until(() => !table.seatOf(player.account));
  assert(player.last('unseat').response.cmds.takeseat);
});

test('a player returns from a drop to the same cards and turn, and the history hides folded cards', () => {
  const { casino, players: [player, other], table } = amongPeople('holdem', ['player', 'other']);
  const { account } = player;
  casino.until(() => table.turn);
  if (table.turn.seat.account !== account) other.ask('call');
  const prompt = awaitTurn(casino, player);
  const { index, cards } = table.seatOf(account);

  casino.emit('offline', account);
  player.heard.length = 0;
  player.ask('viewFriends');
  assert.deepEqual(Object.values(player.last('relogin').response.look.cards).flat().filter(Boolean), cards);
  assert(player.last('relogin').response.look.gamers.find(({ seat }) => seat === index).turn_timer > 0);
  assert.deepEqual(eventsOf(player), ['viewFriends', 'relogin']);
  casino.until(() => player.last('prompt'), 2);
  assert.equal(player.last('prompt').raise, prompt.raise);

  player.ask('fold');
  casino.until(() => account.history.length > 0);
  player.ask('previous_gameplay');
  player.ask('view_gameplay', player.last('previous_gameplay').response.info[0]);
  const shown = player.last('view_gameplay').response.info.filter(({ action }) => action === 'seecard');
  assert.deepEqual(shown.map(({ uid }) => uid), ['player']);
});

test('scene changes get their events in order, and the chips come home', () => {
  const casino = new Casino();
  const player = casino.seat('player', 'holdem');
  const { account } = player;
  const first = account.table;
  assert.deepEqual(eventsOf(player), ['entergame', 'takeseat']);

  player.ask('switchtable', { cardbar: true });
  assert.deepEqual(eventsOf(player), ['leave', 'entergame', 'takeseat']);
  assert.notEqual(account.table, first);

  // From the menu, without having left, and now to pick a seat.
  player.ask('entergame', { game_id: first.kind.game_id, buyInMax: false });
  assert.deepEqual(eventsOf(player), ['entergame']);
  const [seat, taken] = [account.table.freeSeats[0], account.table.seated[0].index];
  assert.equal(player.ask('takeseat', { seat: taken, chipsinhand: '2000' }), 'seatTaken');
  assert.equal(player.ask('takeseat', { seat, chipsinhand: '1' }), 'invalidBuyIn');
  assert.equal(player.ask('takeseat', { seat, chipsinhand: '2000' }), undefined);

  player.ask('leave');
  assert.equal(player.last('leave').response.profile.mainchips, '10000000');
  assert.throws(() => casino.until(() => player.heard.length > 1), /stalled/);
});

test('two people meet at a private table of each mode and talk', () => {
  for (const mode of ['holdem', 'sit-and-go', 'variation']) {
    const casino = new Casino();
    const [host, guest] = ['host', 'guest'].map((uid) => casino.player(uid));
    host.ask('hostprivategame', casino.games.privateTables.find(({ game_name: name }) => name === mode));
    assert.equal(guest.ask('enterprivategame', { code: '12' }), 'tableNotFound');
    guest.ask('enterprivategame', host.last('hostprivategame').response);

    const { table } = host.account;
    for (const player of [host, guest]) player.ask('takeseat', { seat: table.freeSeats[0], chipsinhand: '2000' });
    casino.until(() => guest.last('deal'));
    host.ask('say', { msg: 'hello' });
    host.ask('send_gift', { to: 'guest', id: '1' });
    host.ask('dealertip');
    assert.deepEqual(eventsOf(guest).slice(-3), ['say', 'send_gift', 'dealertip']);
    assert.deepEqual([host.account.gems, host.account.chips], [40, 1e7 - 2000 - 100 - table.kind.small_blind]);
  }
});

test('blackjack pays by its rules', () => {
  // The draws begin with the dealer's first card. The bet is 100.
  for (const [hand, draws, moves, gain] of [
    ['As Kd', '9c 9d', [], 150],
    ['Ts 8d', '9c 9d', ['stand'], 0],
    ['Ts 6d', '6c Kd Th Tc', ['hit'], -100],
    ['5s 6d', '9c Kd 9d', ['double'], 200],
    ['8s 8d', '9c Ah 2c Kd 9d', ['split', 'stand', 'hit', 'stand'], 200],
    ['Ts 9d', 'Ac Kd', ['insurance', 'stand'], 0],
  ]) {
    const deals = [{ hands: { player: hand }, board: draws }];
    const { casino, players: [player] } = amongPeople('blackjack', ['player'], { deals });
    for (const move of ['bet', ...moves]) {
      awaitTurn(casino, player);
      assert.equal(player.ask(move, { amount: '100', insurance: 'yes' }), undefined, `${move} with ${hand}`);
    }
    casino.until(() => player.last('blackJackGameOver'), 10);
    assert.equal(player.last('blackJackGameOver').response.coins - 10000, gain, hand);
  }
});

test('Lucky 7 pays the winning area, and a new level its reward', () => {
  const { casino, players: [player] } = amongPeople('luckseven', ['player'], { dice: [[3, 4]] });
  const { account } = player;
  Object.assign(account, { exp: 99, chips: 0, gems: 0 });
  assert.equal(player.ask('bet', { bet: 'seven', amount: '100' }), 'notYourTurn');
  casino.until(() => player.last('bettingTimer'));
  player.ask('bet', { bet: 'seven', amount: '200' });
  player.ask('bet', { bet: 'below', amount: '100' });

  casino.until(() => player.last('diceRoll'));
  assert.deepEqual(player.last('diceRoll').response.winners, [{ uid: 'player', coins: '10700' }]);
  assert.deepEqual(player.last('levelComplete').response, { mainchips: '10000', gems: '4' });
});
