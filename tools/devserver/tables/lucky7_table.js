'use strict';

const { Refusal } = require('../refusal');
const { sum } = require('./pots');
const { Table } = require('./table');

/** What a winning chip becomes. */
const MULTIPLIERS = { below: 2, seven: 5, above: 2 };
const AREAS = Object.keys(MULTIPLIERS);
const SECONDS = { countdown: 3, betting: 12, roll: 6.5 };
const ROLLS_KEPT = 10;

/** Bets on whether two dice come to less than seven, seven or more. */
class Lucky7Table extends Table {
  patience = 8;
  smallestStack = this.kind.buyin_amount;
  history = [];
  /** This round's, each { seat, area, amount }. */
  wagers = [];
  #opensAt = 0;
  /** 0 while no bets are taken. */
  #closesAt = 0;

  *playRound() {
    this.#opensAt = this.server.now() + SECONDS.countdown;
    this.broadcast('ready_countdown', { seat: -1, sec: SECONDS.countdown });
    yield SECONDS.countdown;

    this.startRound();
    const seconds = this.knobs.turnSeconds ?? SECONDS.betting;
    this.#closesAt = this.server.now() + seconds;
    this.broadcast('bettingTimer', { countdown: seconds });
    for (let second = 0; second < seconds; second++) {
      yield 1;
      this.#letBotsBet();
    }
    this.#closesAt = 0;

    this.#roll();
    yield SECONDS.roll;
    this.broadcast('gameover', []);
  }

  act(account, { move, bet: area, amount: text }) {
    const seat = this.seatOf(account);
    const amount = Number(text);
    if (move !== 'bet' || !this.#closesAt || !seat?.inRound) throw new Refusal('notYourTurn');
    if (!AREAS.includes(area) || !(amount > 0) || amount % this.kind.buyin_amount) throw new Refusal('invalidAction');
    if (amount > seat.stack) throw new Refusal('lowChips');

    seat.pay(amount);
    this.wagers.push({ seat, area, amount });
    this.broadcast('bet', { uid: seat.uid, bet: area, amount, pot: this.#totals(), coins: String(seat.stack) });
  }

  catchUp(visitor) {
    if (this.#closesAt && this.seatOf(visitor.account)?.inRound) {
      visitor.tell('bettingTimer', { countdown: this.secondsUntil(this.#closesAt) });
    }
  }

  lookFor(viewer) {
    return {
      ...super.lookFor(viewer),
      user_ontable_chips: this.#totals(),
      dice_history: this.history,
      ready_countdown: this.secondsUntil(this.#opensAt),
      bettingTimer: this.secondsUntil(this.#closesAt),
    };
  }

  #staked(matches) {
    return sum(this.wagers.filter(matches).map(({ amount }) => amount));
  }

  #totals() {
    return Object.fromEntries(AREAS.map((area) => [area, String(this.#staked((wager) => wager.area === area))]));
  }

  #letBotsBet() {
    for (const { account, inRound, stack, staked } of this.seated) {
      const amount = this.kind.buyin_amount * this.random.between(1, 4);
      if (!account.isBot || !inRound || amount > stack || this.random.next() > (staked ? 0.05 : 0.3)) continue;
      this.act(account, { move: 'bet', bet: this.random.pick([...AREAS, 'below', 'above']), amount });
    }
  }

  #roll() {
    const [dice1, dice2] = this.knobs.dice.shift() ?? [this.random.between(1, 6), this.random.between(1, 6)];
    const area = AREAS[Math.sign(dice1 + dice2 - 7) + 1];
    this.history = [...this.history, dice1 + dice2].slice(-ROLLS_KEPT);

    const prizeOf = (seat) => MULTIPLIERS[area] * this.#staked((wager) => wager.seat === seat && wager.area === area);
    const bettors = this.seated.filter((seat) => seat.staked > 0);
    for (const seat of bettors) seat.stack += prizeOf(seat);
    const winners = bettors.filter(prizeOf).map(({ uid, stack }) => ({ uid, coins: String(stack) }));
    this.broadcast('diceRoll', { dice1, dice2, winners });

    for (const seat of bettors) {
      this.reward(seat, prizeOf(seat) > 0);
      this.report(seat, prizeOf(seat));
    }
    for (const seat of this.seated) {
      seat.missedTurns = seat.staked || seat.account.isBot ? 0 : seat.missedTurns + 1;
      seat.clear();
    }
    this.wagers = [];
  }
}

module.exports = { Lucky7Table, MULTIPLIERS };
