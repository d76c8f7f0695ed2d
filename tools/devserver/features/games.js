// The kinds of table that the lobby offers.
'use strict';

const BIG_BLINDS = [100, 500, 2000, 10000, 50000, 200000];
const SIT_AND_GO_BUY_INS = [2000, 10000, 50000, 250000];
const LUCKY_7_BETS = [100, 1000, 10000, 100000];

function listGames() {
  let lastId = 0;
  const kind = (game, fields) =>
    ({ game_id: ++lastId, game_name: game, max_seats: 5, timer_type: 'slow', ...fields });
  const each = (values, make) => values.flatMap(make);

  const poker = (game, seats = [5, 9], timers = ['fast', 'slow']) =>
    each(seats, (max_seats) => each(timers, (timer_type) => each(BIG_BLINDS, (blind) => kind(game, {
      max_seats, timer_type, small_blind: blind / 2, big_blind: blind, min_coins: blind * 20, max_coins: blind * 100,
    }))));

  // The events popup lists only fast tables of five.
  const eventGame = (game) => poker(game, [5], ['fast']);

  const sitAndGo = () => each([5, 9], (max_seats) => each(SIT_AND_GO_BUY_INS, (buyIn) => kind('sit-and-go', {
    max_seats, buyin_amount: buyIn, timer_type: 'fast', small_blind: 25, big_blind: 50,
    min_coins: buyIn, max_coins: buyIn,
    winners: max_seats === 5
      ? { first: buyIn * 3.5, second: buyIn * 1.5 }
      : { first: buyIn * 4.5, second: (buyIn * 27) / 10, third: (buyIn * 18) / 10 },
  })));

  return {
    holdem: poker('holdem'),
    omaha: poker('omaha'),
    variation: poker('variation', [5, 9], ['slow']),
    sit_and_go: sitAndGo(),
    luckseven: each(LUCKY_7_BETS, (bet) =>
      kind('lucky7',
        { buyin_amount: bet, small_blind: bet, big_blind: bet, min_coins: bet * 10, max_coins: bet * 100 })),
    tentoace: eventGame('tentoace'),
    allinorfold: eventGame('allin_or_fold'),
    redpoker: eventGame('redpoker'),
    blackjack: eventGame('blackjack'),
    privateTables: [...poker('holdem'), ...sitAndGo(), ...poker('variation', [5, 9], ['slow'])],
  };
}

module.exports = (server) => {
  server.config.sit_and_go_level = 2;
  server.games = listGames();
  /** The two games of the timed event, of tentoace, allinorfold, redpoker and blackjack. */
  server.eventGames = ['tentoace', 'blackjack'];

  const expiry = new Date((server.now() + 2.5 * 24 * 3600) * 1000).toISOString();
  server.listings.set('/games', () => ({
    ...server.games,
    events: [{ event_games: server.eventGames.map((game_name) => ({ game_name })), event_expiry: expiry }],
  }));
};
