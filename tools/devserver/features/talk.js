// Chat, gifts and tips at the table.
'use strict';

module.exports = (server) => {
  server.listings.set('/all_gifts', () => ({ gifts: [] }));
  server.listings.set('/all_chats', () => ({ chats: [] }));
};
