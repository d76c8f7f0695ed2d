'use strict';

const LOADING_SECONDS = 1.5;
/** Loading takes real time, however fast the server's clock runs. */
const LOADING_REAL_SECONDS = 0.4;

/** A person at a table, seated or watching, and the line to their client. */
class Visitor {
  #held = null;

  constructor(server, account, { cardbar = true, buyInMax = false, autoReBuy = false, cameToWatch = false }) {
    Object.assign(this, { server, account, cardbar, buyInMax, autoReBuy, cameToWatch });
    /** From a dropped connection until "relogin", which tells all that was missed. */
    this.isAway = false;
    /** Whether the client has been sent the table. */
    this.hasLook = false;
  }

  get isLoading() {
    return this.#held !== null;
  }

  /** The menu drops table events, so they wait until the table scene has replaced it. */
  waitForScene() {
    const held = (this.#held = []);
    this.server.after(Math.max(LOADING_SECONDS, LOADING_REAL_SECONDS * this.server.speed), () => {
      if (this.#held !== held) return;
      this.#held = null;
      held.forEach((envelope) => this.server.send(this.account, envelope));
    });
  }

  dropHeldEvents() {
    this.#held = null;
  }

  tell(event, response = {}) {
    this.tellFlat(event, { response });
  }

  /** For the events whose keys stand beside "event". */
  tellFlat(event, fields) {
    if (this.isAway) return;
    const envelope = { event, status: 'success', ...fields };
    if (this.#held) this.#held.push(structuredClone(envelope));
    else this.server.send(this.account, envelope);
  }
}

module.exports = { Visitor };
