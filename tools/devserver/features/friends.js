// Friends, their status and table invitations.
//
// Every new player starts with a few bots as friends, so that one player alone can try the panel:
// one at a table that can be watched, one in the lobby, one offline. With `server.friendlyBots`
// set, a bot also asks for friendship and one invites the player to its table.
'use strict';

const { Refusal } = require('../refusal');

const BOT_FRIENDS = [
  { name: 'Nadia', status: 'table' },
  { name: 'Omar', status: 'lobby' },
  { name: 'Priya', status: 'offline' },
];
const STRANGER = 'Rosa';
const ANSWER_SECONDS = 1.5;
const REQUEST_SECONDS = 8;
const INVITATION_SECONDS = 25;

module.exports = (server) => {
  const { accounts } = server;
  server.on('account', (account) => { account.friends = new Set(); });

  const botNamed = (name, fields = {}) => accounts.get(`bot-${name}`) ?? accounts.create({
    uid: `bot-${name}`, name, username: name, isBot: true, newUser: false, exp: 2000, gamesPlayed: 300, ...fields,
  });

  /** The table of the bot friend who is always playing: it keeps one open table for itself. */
  function tableOf(bot) {
    if (bot.friendStatus !== 'table') return bot.table;
    if (!bot.ownTable || !server.tables.has(bot.ownTable.room)) {
      const kind = server.games.holdem.find(({ max_seats: seats }) => seats === 9) ?? server.games.holdem[0];
      bot.ownTable = server.tables.open(kind);
    }
    return bot.ownTable;
  }

  const isOnline = (account) =>
    account.isBot ? account.friendStatus !== 'offline' || Boolean(account.table) : Boolean(account.socket);

  /** Where a friend is, as the friend list and the status push tell it. */
  function statusOf(account) {
    const table = isOnline(account) ? tableOf(account) : null;
    return {
      isOnline: isOnline(account) ? 1 : 0,
      room: table ? String(table.room) : 'null',
      game_id: table ? table.kind.game_id : 0,
      big_blind: table ? table.bigBlind : 0,
      game_name: table ? table.name : '',
    };
  }
  server.friendEntry = (account) => ({ ...accounts.profileOf(account), ...statusOf(account) });

  function befriend(one, other) {
    one.friends.add(other.uid);
    other.friends.add(one.uid);
  }

  /** Tells every friend who is online where `account` is now. */
  function announce(account) {
    for (const uid of account.friends) {
      const friend = accounts.get(uid);
      if (friend) server.push(friend, 'friend_status', { uid: account.uid, avatar: account.avatar, ...statusOf(account) });
    }
  }
  for (const event of ['online', 'offline', 'seated', 'unseated']) {
    server.on(event, (account) => { if (!account.isBot) announce(account); });
  }

  // Not when the account is made: a bot made then would take the account's id.
  server.on('login', (account) => {
    if (account.hasBotFriends) return;
    account.hasBotFriends = true;
    for (const { name, status } of BOT_FRIENDS) befriend(account, Object.assign(botNamed(name), { friendStatus: status }));
  });

  function answer(asker, answerer, type) {
    if (type === 'accept') {
      befriend(asker, answerer);
      server.push(answerer, 'addFriendResponse', { type, ...server.friendEntry(asker) });
    }
    server.push(asker, 'addFriendResponse', { type, ...server.friendEntry(answerer) });
  }

  server.handlers.set('viewFriends', (account) =>
    ({ viewFriends: [...account.friends].map((uid) => server.friendEntry(accounts.get(uid))) }));

  server.handlers.set('addFriend', (account, { friend_id: uid }) => {
    const other = accounts.get(uid);
    if (!other || other === account) throw new Refusal('userNotFound');
    if (account.friends.has(uid)) throw new Refusal('alreadyFriend');
    if (other.isBot) {
      server.after(ANSWER_SECONDS, () => answer(account, other, 'accept'));
    } else {
      other.pendingFrom = new Set([...(other.pendingFrom ?? []), account.uid]);
      server.push(other, 'addFriend', { profile: accounts.profileOf(account) });
    }
    // No answer to the asker: the client takes every "addFriend" for a request to itself.
  });

  server.handlers.set('addFriendResponse', (account, { friend_id: uid, type }) => {
    const asker = accounts.get(uid);
    if (!asker || !account.pendingFrom?.delete(uid)) throw new Refusal('requestNotFound');
    if (asker.isBot) {
      if (type === 'accept') befriend(account, asker);
      server.push(account, 'addFriendResponse', { type, ...server.friendEntry(asker) });
    } else {
      answer(asker, account, type === 'accept' ? 'accept' : 'decline');
    }
  });

  server.handlers.set('removeFriend', (account, { friend_id: uid }) => {
    if (!account.friends.delete(uid)) throw new Refusal('notAFriend');
    const other = accounts.get(uid);
    other?.friends.delete(account.uid);
    if (other) server.push(other, 'removeFriend', { friend_id: account.uid });
    return { friend_id: uid };
  });

  server.handlers.set('inviteFriend', (account, { friend_id: uid }) => {
    const friend = accounts.get(uid);
    const table = account.table;
    if (!friend || !account.friends.has(uid)) throw new Refusal('notAFriend');
    if (!table) throw new Refusal('tableNotFound');
    server.push(friend, 'inviteFriend', {
      profile: accounts.profileOf(account), room: table.room, game_id: table.kind.game_id,
      big_blind: table.bigBlind, game_name: table.name,
    });
  });

  // A lone player meets a stranger's request and an invitation from a bot friend.
  server.on('online', (account) => {
    if (!server.friendlyBots || account.isBot || account.metBots) return;
    account.metBots = true;
    server.after(REQUEST_SECONDS, () => {
      const stranger = botNamed(STRANGER);
      if (account.friends.has(stranger.uid)) return;
      account.pendingFrom = new Set([...(account.pendingFrom ?? []), stranger.uid]);
      server.push(account, 'addFriend', { profile: accounts.profileOf(stranger) });
    });
    server.after(INVITATION_SECONDS, () => {
      const host = botNamed(BOT_FRIENDS[0].name);
      const table = tableOf(host);
      if (account.table || !account.friends.has(host.uid) || !table) return;
      server.push(account, 'inviteFriend', {
        profile: accounts.profileOf(host), room: table.room, game_id: table.kind.game_id,
        big_blind: table.bigBlind, game_name: table.name,
      });
    });
  });
};
