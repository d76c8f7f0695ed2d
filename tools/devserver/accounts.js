'use strict';

const { Refusal } = require('./refusal');

const TOP_LEVEL = 50;

/** The experience at which `level` begins. */
const experienceFor = (level) => 50 * level * (level - 1);

function levelOf({ exp }) {
  let level = 1;
  while (level < TOP_LEVEL && exp >= experienceFor(level + 1)) level++;
  return level;
}

/** Every player and bot, by uid. An account's amounts are numbers; the wire carries them as text. */
class Accounts extends Map {
  constructor(server) {
    super();
    this.server = server;
    Object.assign(server.config, { guest_chips: '50000', facebook_chips: '250000' });
  }

  /** `fields` override the defaults, the features' own among them. */
  create(fields) {
    const { random, config } = this.server;
    const account = {
      id: this.size + 1,
      name: `Guest_${random.between(1000, 9999)}`,
      username: null,
      loginType: 'guest',
      avatar: String(random.between(1, 16)),
      chips: Number(fields.loginType === 'facebook' ? config.facebook_chips : config.guest_chips),
      gems: 50,
      exp: 0,
      gamesPlayed: 0,
      newUser: true,
      isBot: false,
      socket: null,
      ...fields,
    };
    this.server.emit('account', account);
    this.set(account.uid, Object.assign(account, fields));
    return account;
  }

  /** The players, without the bots, oldest first. */
  people() {
    return [...this.values()].filter((account) => !account.isBot);
  }

  profileOf(account) {
    const profile = {
      id: String(account.id),
      uid: account.uid,
      name: account.name,
      username: account.username,
      login_type: account.loginType,
      avatar: account.avatar,
      mainchips: String(account.chips),
      gems: String(account.gems),
      exp: String(account.exp),
      level: String(levelOf(account)),
      totalplayedgames: account.gamesPlayed,
      new_user: account.newUser,
      vip: null,
    };
    this.server.emit('profile', account, profile);
    return profile;
  }

  signIn(socket, { uid, name, login_type: loginType, version }) {
    const { server } = this;
    if (typeof uid !== 'string' || !uid) throw new Refusal('invalidLogin');
    if (version !== server.config.version) throw new Refusal('versionMismatch');

    const account = this.get(uid) ??
      this.create({ uid, loginType, ...(loginType !== 'guest' && { name, avatar: '-1' }) });
    if (account.socket && account.socket !== socket) {
      server.send(account, { event: 'login', status: 'error', message: 'AnotherLogin' });
      this.signOut(account.socket);
    }
    account.socket = socket;
    socket.data.account = account;

    const response = { profile: this.profileOf(account), room: -1 };
    server.emit('login', account, response);
    server.push(account, 'login', response);
    account.newUser = false;
    server.emit('online', account);
  }

  signOut(socket) {
    const { account } = socket.data;
    if (!account) return;
    socket.data.account = account.socket = null;
    this.server.emit('offline', account);
  }
}

module.exports = { Accounts, TOP_LEVEL, experienceFor, levelOf };
