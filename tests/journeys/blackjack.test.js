// Rounds of blackjack, reached through the lobby's events and played by tapping.
'use strict';

const assert = require('node:assert/strict');
const { journey } = require('./support/journey');
const { shownStacks, stackText } = require('./support/payout');
const { usable } = require('./support/table');

/** The faces of the cards in the dealer's row, the board's place on the felt. */
async function dealerCards(game) {
  const [row] = await game.read('sharedCardParent');
  const cards = await game.read('zoomTransform');
  return cards.filter(({ visible, x, y }) => visible && Math.abs(x - row.x) < 340 && Math.abs(y - row.y) < 80)
    .map(({ sprite }) => sprite);
}

/**
 * Plays one round: the bet that `bet` names, then `choose(prompt)` at each play turn, and insurance
 * when it is offered. Each turn is answered once, and again after a refusal: the choices stay on
 * screen until the server takes one. Once the last pay-out has reached the client the server is
 * held, and the screen must show the dealer's last total and cards and every stack as the server
 * has it.
 */
async function playRound(world, game, { bet, insurance = 'noInsuranceBlackjackButton', choose }) {
  const { server } = world;
  const table = game.account.table;
  const round = { dealerCards: 0, dealerTotal: null, stacks: null, release: null, offers: new Set() };
  const watch = ({ event, status, response }) => {
    if (status !== 'success') {
      round.refused = event;
    } else if (event === 'seeDealerCard') {
      round.dealerCards += response.cards.length;
      round.dealerTotal = response.totalCardValues;
    } else if (event === 'insuranceTimer' && response.uid === game.account.uid) {
      round.offers.add('insurance');
    } else if (event === 'moveturn' && response.prompt?.stand) {
      round.prompt = response.prompt;
      if (response.prompt.double !== 'null') round.offers.add('double');
      if (response.prompt.split) round.offers.add('split');
    }
    if (event === 'blackJackGameOver') round.stacks = table.seated.map(({ stack }) => stackText(stack)).sort();
    else if (round.stacks && !round.release) round.release = server.stall();
  };
  server.on('sent', watch);
  const taps = [];
  const refusals = [];
  let answered = null;
  try {
    while (!round.release) {
      if (round.refused) {
        refusals.push(round.refused);
        round.refused = null;
        answered = null;
        await game.wait(1); // as long as a player takes to read the table again
      }
      const view = await game.look();
      const turn = table.turn?.seat.account === game.account ? table.turn : null;
      const tap = !turn || turn === answered ? null
        : usable(view, 'minBetBlackjackButton') ? bet
          : usable(view, 'yesInsuranceBlackjackButton') ? insurance
            : usable(view, 'standBetBlackjackButton') ? choose(round.prompt) : null;
      // The panel may have gone since the look, when the turn ran out.
      if (tap && await game.command(`tap ${tap}`).then(() => true, () => false)) {
        taps.push(tap);
        answered = turn;
      } else {
        await game.wait(0.2);
      }
    }
    await game.until((view) => view.replies === 0);
    await game.until(async () => JSON.stringify(await shownStacks(game)) === JSON.stringify(round.stacks));
    assert.equal(await game.text('dealerBlackjackTotalText'), round.dealerTotal);
    assert.equal((await dealerCards(game)).length, round.dealerCards);
  } finally {
    server.off('sent', watch);
    round.release?.();
  }
  return { taps, offers: round.offers, refusals };
}

journey('rounds of blackjack from the events button end with the server\'s stacks', { seed: 4 }, async (world) => {
  const { server } = world;
  Object.assign(server.tables.knobs, { bots: 2, botSeconds: 0.4, turnSeconds: 40 });
  server.eventGames = ['tentoace', 'blackjack'];
  const game = await world.signIn({ account: { chips: 1_000_000 } });
  const { uid } = game.account;

  await game.tap('events');
  await game.wait(0.5); // the popup reads its toggles as it starts
  await game.tap('UpdateToggles#2');
  await game.tap('enter');
  await game.scene('GameScene');
  assert.equal(game.account.table.name, 'blackjack');

  // An eleven against the dealer's ace: insurance, then a card and no more. The next round's cards
  // are queued now, since that round may be dealt as soon as this one has been paid.
  server.tables.knobs.deals.push({ hands: { [uid]: '6s 5d' }, board: 'Ah' });
  server.tables.knobs.deals.push({ hands: { [uid]: '8s 8d' }, board: '9c' });
  let hits = 0;
  const first = await playRound(world, game, {
    bet: 'minBetBlackjackButton',
    insurance: 'yesInsuranceBlackjackButton',
    choose: () => (hits++ === 0 ? 'hitBetBlackjackButton' : 'standBetBlackjackButton'),
  });
  assert.deepEqual([...first.offers].sort(), ['double', 'insurance']);
  assert.deepEqual(world.sent('insurance'), [{ insurance: 'yes' }]);
  assert.deepEqual(world.sent('bet'), [{ amount: String(game.account.table.kind.big_blind) }]);
  assert.equal(world.sent('hit').length, 1);

  // The same bet again, and a pair of eights split, the first hand doubled. The first split is
  // refused, as a server may do with a choice that is always on offer, and the turn goes on.
  server.refuseNext('split', 'invalidAction');
  const second = await playRound(world, game, {
    bet: 'repeatBetBlackjackButton',
    // Split stays tappable whatever the prompt says, and the server would refuse it.
    choose: ({ split, double }) => (split ? 'splitBetBlackjackButton'
      : double !== 'null' ? 'doubleBetBlackjackButton' : 'standBetBlackjackButton'),
  });
  assert(second.offers.has('split'));
  assert.deepEqual(second.refusals, ['split']);
  assert.deepEqual(second.taps.slice(0, 4),
    ['repeatBetBlackjackButton', 'splitBetBlackjackButton', 'splitBetBlackjackButton', 'doubleBetBlackjackButton']);
  assert.equal(world.sent('repeat').length, 1);
  assert.equal(world.sent('split').length, 2);

  // The most that the table takes.
  const third = await playRound(world, game, { bet: 'maxBetBlackjackButton', choose: () => 'standBetBlackjackButton' });
  assert.equal(third.taps[0], 'maxBetBlackjackButton');
  assert.equal(Number(world.sent('bet').at(-1).amount), 10 * game.account.table.kind.big_blind);
});
