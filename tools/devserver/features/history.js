// The hands that a player can replay.
'use strict';

const { Refusal } = require('../refusal');

module.exports = (server) => {
  /** A player's hand records, newest first. */
  server.on('account', (account) => { account.history = []; });

  server.handlers.set('previous_gameplay', ({ history }) => ({ info: history.map(({ summary }) => summary) }));
  server.handlers.set('view_gameplay', (account, { session_id: id }) => {
    const record = account.history.find(({ summary }) => summary.session_id === id);
    if (!record) throw new Refusal('tableNotFound');
    return { gameinfo: record.summary, info: record.actionsFor(account) };
  });
};
