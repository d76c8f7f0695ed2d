// Many seeded rounds of every game, by players who do at random whatever they are offered.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { sum } = require('../../tools/devserver/tables/pots');
const { Casino } = require('./support/casino');

const ACTIONS = ['fold', 'check', 'call', 'raise', 'all_in'];

/** Answers most turns with a move that the prompt offers, which the server must then accept. */
function playAtRandom(casino, player) {
  const { random } = casino;
  const send = (move, data) => {
    const { turn } = player.account.table;
    casino.after(0.3, () => {
      if (player.account.table?.turn === turn) assert.equal(player.ask(move, data), undefined, move);
    });
  };

  return ({ event, response }) => {
    const { table, uid } = player.account;
    if (event === 'bettingTimer') {
      const bet = { bet: random.pick(['below', 'seven', 'above']), amount: String(table.kind.buyin_amount * 5) };
      casino.after(1, () => player.ask('bet', bet));
    }
    if (response?.uid !== uid || table?.turn?.seat.uid !== uid || random.next() < 0.03) return;
    if (event === 'choose_variation') send('select_variation', { selected: random.between(1, 4) });
    if (event === 'insuranceTimer') send('insurance', { insurance: random.pick(['yes', 'no']) });
    if (event !== 'moveturn') return;

    const { prompt } = response;
    if (JSON.stringify(prompt) !== JSON.stringify(table.turn.prompt)) return;
    // Blackjack writes "null" for an amount that it does not offer.
    const move = random.pick(Object.keys(prompt).filter((key) => prompt[key] && prompt[key] !== 'null'));
    if (move.endsWith('_coins')) send('bet', { amount: prompt[move] });
    else send(move, { raise: random.pick(prompt.raise?.split(',').slice(1) ?? []) });
  };
}

/** Follows the stacks and the pot as the client does, and checks them and the pace at every step. */
function keepBooks(casino, { account }) {
  const stacks = new Map();
  let bets;
  let pot;
  let busyUntil = 0;
  const note = ({ uid, coins }) => stacks.set(uid, Number(coins));

  return ({ event, response }) => {
    const { table } = account;
    if (['moveturn', 'gamestart'].includes(event)) assert(casino.now() >= busyUntil, `${event} comes too early`);
    if (ACTIONS.includes(event)) busyUntil = casino.now() + 0.5;

    if (event === 'gamestart') {
      response.room.gamers.forEach(note);
      bets = new Map(response.room.user_ontable_chips.map(({ uid, chips }) => [uid, chips]));
      pot = response.room.pot;
      assert.equal(pot, sum([...bets.values()]));
    } else if (pot === undefined) {
      // This visitor has not yet seen a round begin.
    } else if (event === 'deal' && response.deals[0]?.[0] === -1) {
      bets.clear();
    } else if (['call', 'raise', 'all_in'].includes(event)) {
      const { uid, chips } = response;
      const paid = response.call ?? response.raise ?? response.current_chips - (bets.get(uid) ?? 0);
      assert.deepEqual([chips, response.pot], [stacks.get(uid) - paid, pot + paid]);
      bets.set(uid, (bets.get(uid) ?? 0) + paid);
      stacks.set(uid, chips);
      pot += paid;
    } else if (event === 'gameover' && table.hand && response.length > 0) {
      busyUntil = casino.now() + 3.5 + 2.5 * response.length;
      assert.equal(sum(response.map((record) => Number(record.pot))), pot);
      for (const record of [...response].reverse()) {
        assert.equal(sum(record.players.map(({ prize }) => prize)), Number(record.pot));
        for (const player of record.players) {
          assert.equal(Number(player.coins), stacks.get(player.uid) + player.prize);
          assert(player.rankCards.every(Number.isInteger));
          note(player);
        }
      }
    }
  };
}

for (const game of ['holdem', 'omaha', 'variation', 'tentoace', 'allinorfold', 'redpoker', 'luckseven', 'blackjack']) {
  test(`${game} plays on while people come and go`, () => {
    const casino = new Casino(7);
    const { random } = casino;
    const kind = casino.games[game].find(({ max_seats: seats }) => seats === 9) ?? casino.games[game][0];
    const enter = { game_id: kind.game_id, buyInMax: true, autoReBuy: true };
    const [regular, drifter] = ['regular', 'drifter'].map((uid) => casino.player(uid));
    const [play, check] = [playAtRandom(casino, regular), keepBooks(casino, regular)];
    regular.onEvent = (envelope) => [play, check].forEach((listener) => listener(envelope));
    drifter.onEvent = playAtRandom(casino, drifter);

    regular.ask('entergame', enter);
    const { table } = regular.account;
    const drift = () => {
      drifter.ask(drifter.account.table ? random.pick(['leave', 'unseat', 'switchtable']) : 'entergame', enter);
      regular.ask('takeseat', { seat: table.freeSeats[0], chipsinhand: String(kind.min_coins) });
      casino.after(random.between(1, 90), drift);
    };
    drift();
    for (let round = 1; round <= 150; round++) casino.until(() => table.rounds === round);

    regular.ask('leave');
    drifter.ask('leave');
    assert.equal(casino.tables.size, 0);
    assert([...casino.accounts.values()].every((account) => !account.table && Number.isInteger(account.chips)));
  });
}

test('a Sit-n-Go raises its blinds and pays out the buy-ins, place by place', () => {
  for (const seats of [5, 9]) {
    const casino = new Casino(seats);
    const kind = casino.games.sit_and_go.find(({ max_seats: size }) => size === seats);
    const results = [];
    casino.on('sitAndGoPlayed', (account, result) => results.push(result));
    const player = casino.player('player');
    const [play, check] = [playAtRandom(casino, player), keepBooks(casino, player)];
    player.onEvent = (envelope) => [play, check].forEach((listener) => listener(envelope));

    player.ask('entergame', { game_id: kind.game_id, cardbar: false });
    casino.until(() => results.length === seats, 7200);

    assert.deepEqual(results.map(({ place }) => place), results.map((_, index) => seats - index));
    assert.equal(sum(results.map(({ prize }) => prize)), seats * kind.buyin_amount);
    assert.equal(player.account.chips, 1e7 - kind.buyin_amount + player.last('sitandgo_winner').response.reward);
    assert(player.last('sitandgo_timer').response.current_big_blind > kind.big_blind);
  }
});
