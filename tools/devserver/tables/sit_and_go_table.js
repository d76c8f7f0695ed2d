'use strict';

const { PokerTable } = require('./poker_table');

const STARTING_STACK = 2000;
const LEVEL_SECONDS = 90;
/** How long a private table waits for friends before bots fill it. */
const FRIENDS_SECONDS = 45;
const EXPERIENCE_PER_PLAYER_OUTLASTED = 20;

/** A tournament of one table: it starts when full, the blinds double, and the last places pay. */
class SitAndGoTable extends PokerTable {
  patience = Infinity;
  hasStarted = false;
  level = 0;
  #levelEnds = 0;
  #botsComeAt = this.server.now() + (this.isPrivate ? FRIENDS_SECONDS : 0);
  /** The stacks before the last hand, which rank those who go out together. */
  #stacksBefore = new Map();

  get bigBlind() {
    return this.kind.big_blind * 2 ** this.level;
  }

  get hasRoom() {
    return !this.hasStarted && super.hasRoom;
  }

  get canStart() {
    return this.hasStarted ? super.canStart : this.freeSeats.length === 0;
  }

  welcome({ account, cameToWatch }) {
    const price = this.kind.buyin_amount;
    if (cameToWatch || this.hasStarted || this.freeSeats.length === 0 || account.chips < price) return;
    this.sit(account, this.random.pick(this.freeSeats), price, STARTING_STACK);
  }

  /** One bot at a time, so that the table is seen to fill. */
  arrangeBots() {
    if (this.hasStarted || this.freeSeats.length === 0 || this.server.now() < this.#botsComeAt) return;
    this.seatBot(this.kind.buyin_amount, STARTING_STACK);
  }

  tidy() {
    const before = (seat) => this.#stacksBefore.get(seat);
    const beaten = this.seated.filter((seat) => seat.stack === 0).sort((a, b) => before(a) - before(b));
    beaten.forEach((seat) => this.standUp(seat));
    if (this.hasStarted && this.seated.length === 1) this.standUp(this.seated[0]);
    this.arrangeBots();
  }

  *chooseRules() {
    if (this.server.now() >= this.#levelEnds) {
      if (this.hasStarted) this.level++;
      this.#levelEnds = this.server.now() + (this.knobs.levelSeconds ?? LEVEL_SECONDS);
    }
    this.hasStarted = true;
    this.#stacksBefore = new Map(this.seated.map((seat) => [seat, seat.stack]));
    return yield* super.chooseRules();
  }

  startRound(placeBets) {
    super.startRound(placeBets);
    for (const visitor of this.visitors.values()) this.#tellBlinds(visitor);
  }

  catchUp(visitor) {
    if (this.hasStarted) this.#tellBlinds(visitor);
    super.catchUp(visitor);
  }

  /** The buy-in before the start; after it, the prize of the place reached. */
  cashOut() {
    if (!this.hasStarted) return this.kind.buyin_amount;
    return Object.values(this.kind.winners)[this.seated.length - 1] ?? 0;
  }

  standUp(seat) {
    const { account } = seat;
    const [rank, reward] = [this.seated.length, this.cashOut()];
    super.standUp(seat);
    if (!this.hasStarted) return;

    const exp = EXPERIENCE_PER_PLAYER_OUTLASTED * (this.seats.length - rank);
    this.server.grantExperience(account, exp);
    this.server.emit('sitAndGoPlayed', account, { table: this, place: rank, prize: reward });
    this.visitors.get(account)?.tell('sitandgo_winner',
      { profile: this.profileOf(account), rank, reward, exp, mm: this.isPrivate });
  }

  /** At a private table the client answers its own "unseat" with a buy-in, over the result. */
  tellsOfSeat(visitor, event, account) {
    return !(this.isPrivate && this.hasStarted && event === 'unseat' && visitor.account === account);
  }

  commandsFor(account) {
    const commands = super.commandsFor(account);
    // A private table's chat hangs on "unseat".
    return { ...commands, takeseat: false, switchtable: false, unseat: this.isPrivate && commands.unseat };
  }

  #tellBlinds(visitor) {
    visitor.tell('sitandgo_timer', {
      timer: this.secondsUntil(this.#levelEnds),
      current_big_blind: this.bigBlind,
      upcoming_big_blind: 2 * this.bigBlind,
    });
  }
}

module.exports = { SitAndGoTable };
