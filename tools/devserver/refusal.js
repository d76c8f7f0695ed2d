'use strict';

/** Thrown by a request's handler to answer with an error code. */
class Refusal extends Error {
  constructor(code, response = {}) {
    super(code);
    this.response = response;
  }
}

module.exports = { Refusal };
