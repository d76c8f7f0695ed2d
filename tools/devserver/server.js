'use strict';

const crypto = require('node:crypto');
const { EventEmitter, once } = require('node:events');
const fs = require('node:fs');
const https = require('node:https');
const path = require('node:path');
const socketIo = require('socket.io');
const { Accounts } = require('./accounts');
const { loadCredentials } = require('./credentials');
const { Random } = require('./random');
const { Refusal } = require('./refusal');

const PORT = 7001;

/**
 * The wire, the clock and the controls for tests. The game itself lies in features/, where each
 * file is a function that registers its listings and requests with the server.
 *
 * Features talk to each other through the server's events:
 *   account (account)            a new account or bot, to which a feature adds its own state
 *   profile (account, profile)   a profile is being written, to which a feature adds its fields
 *   login (account, response)    the "login" reply is being written
 *   online (account)             that reply has been sent
 *   offline (account)            the player's connection has ended
 *   served (account, event)      a request has been answered with success
 *   listing (path)               a listing has been asked for, before it is held or served
 */
class DevServer extends EventEmitter {
  #timers = new Set();
  #started = Date.now();
  #held = null;

  /** `speed` multiplies the server's clock, as the driver's option does the client's. */
  constructor({ folder, host = '127.0.0.1', seed = Date.now(), speed = 1, socketOptions = {} }) {
    super();
    this.setMaxListeners(0);
    Object.assign(this, { host, speed, socketOptions, random: new Random(seed) });
    this.credentials = loadCredentials(folder, host, PORT);

    /** The body of "/version", to which features add. */
    this.config = { version: '0.1.1', ios_version: '1', maintaince: false, connection: { ip: host, port: PORT } };
    /** By path, a function that gives the listing. */
    this.listings = new Map([['/version', () => this.config]]);
    /** By event, a function (account, data). What it returns, if anything, is the reply's response. */
    this.handlers = new Map();
    this.accounts = new Accounts(this);

    /** For tests: every request received, as its envelope. */
    this.requests = [];
    /** For tests: the paths whose connection is cut. */
    this.brokenListings = new Set();
    this.refusals = new Map();

    const features = path.join(__dirname, 'features');
    for (const file of fs.readdirSync(features).sort()) require(path.join(features, file))(this);
  }

  async start() {
    const { key, cert } = this.credentials;
    this.http = https.createServer({ key, cert }, (request, response) => {
      this.emit('listing', request.url);
      this.#whenRunning(() => this.#serveListing(request, response));
    });
    this.io = new socketIo.Server(this.http, { transports: ['websocket'], serveClient: false, ...this.socketOptions });
    this.io.on('connection', (socket) => {
      socket.on('rpc', (payload) => this.#whenRunning(() => this.#serveRequest(socket, payload)));
      socket.on('disconnect', () => this.accounts.signOut(socket));
    });
    await once(this.http.listen(PORT, this.host), 'listening');
    return this;
  }

  async stop() {
    this.io.close();
    this.http.closeAllConnections();
    await once(this.http, 'close');
    for (const timer of this.#timers) clearTimeout(timer);
  }

  /** The server's clock, in seconds since 1970. */
  now() {
    return (this.#started + (Date.now() - this.#started) * this.speed) / 1000;
  }

  /** Calls `action` after `seconds` of the server's clock. Returns a function that cancels it. */
  after(seconds, action) {
    const timer = setTimeout(() => {
      this.#timers.delete(timer);
      action();
    }, (seconds * 1000) / this.speed).unref();
    this.#timers.add(timer);
    return () => {
      clearTimeout(timer);
      this.#timers.delete(timer);
    };
  }

  /** A successful reply or push. */
  push(account, event, response = {}) {
    this.send(account, { event, status: 'success', response });
  }

  /** Any envelope. Bots and players who are offline get nothing. */
  send({ socket }, envelope) {
    if (!socket) return;
    const output = this.encipher(envelope);
    this.emit('sent', envelope);
    this.#whenRunning(() => socket.emit('rpc_ret', { output }));
  }

  encipher(json) {
    const { encKey, encIv } = this.credentials.settings;
    const cipher = crypto.createCipheriv('aes-256-cbc', encKey, encIv);
    return Buffer.concat([cipher.update(JSON.stringify(json)), cipher.final()]).toString('base64');
  }

  decipher(text) {
    const { encKey, encIv } = this.credentials.settings;
    const cipher = crypto.createDecipheriv('aes-256-cbc', encKey, encIv);
    return JSON.parse(Buffer.concat([cipher.update(text, 'base64'), cipher.final()]));
  }

  /** For tests: answers the next request of that name with an error code. */
  refuseNext(event, code, response) {
    this.refusals.set(event, new Refusal(code, response));
  }

  /** For tests: holds every request and reply back until the returned function is called. */
  stall() {
    const held = (this.#held ??= []);
    return () => {
      this.#held = null;
      held.splice(0).forEach((action) => action());
    };
  }

  /** For tests: cuts every socket without a goodbye. */
  drop() {
    for (const socket of this.io.sockets.sockets.values()) socket.conn.transport.socket.terminate();
  }

  /**
   * For tests: every socket goes quiet, pings too, as a connection does that has died on the way.
   * The returned function lets through what was written meanwhile.
   */
  silence() {
    // Engine.IO writes through the TLS stream of each websocket; a cork holds it all back.
    const streams = [...this.io.sockets.sockets.values()].map((socket) => socket.conn.transport.socket._socket);
    for (const stream of streams) stream.cork();
    return () => streams.forEach((stream) => stream.uncork());
  }

  #whenRunning(action) {
    if (this.#held) this.#held.push(action);
    else action();
  }

  #serveListing(request, response) {
    const listing = this.listings.get(request.url);
    if (this.brokenListings.has(request.url)) request.socket.destroy();
    else if (request.url === '/probe') response.end('ok');
    else if (request.headers.token !== this.credentials.settings.token) response.writeHead(401).end();
    else if (!listing) response.writeHead(404).end();
    else response.end(JSON.stringify({ output: this.encipher(listing()) }));
  }

  #serveRequest(socket, payload) {
    let request;
    try {
      request = this.decipher(payload.data);
    } catch {
      return socket.disconnect(true);
    }
    this.requests.push(request);

    const { event, data = {} } = request;
    try {
      const ordered = this.refusals.get(event);
      if (this.refusals.delete(event)) throw ordered;
      if (event === 'login') return this.accounts.signIn(socket, data);
      if (!socket.data.account) throw new Refusal('notLoggedIn');
      if (!this.handlers.has(event)) throw new Refusal('unknownRequest');

      const response = this.handlers.get(event)(socket.data.account, data);
      if (response !== undefined) this.push({ socket }, event, response);
      this.emit('served', socket.data.account, event);
    } catch (error) {
      if (!(error instanceof Refusal)) throw error;
      this.send({ socket }, { event, status: 'error', message: error.message, response: error.response });
    }
  }
}

module.exports = { DevServer, PORT };
