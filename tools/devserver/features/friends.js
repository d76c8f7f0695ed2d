// Friends, their status and table invitations.
'use strict';

module.exports = (server) => {
  server.handlers.set('viewFriends', () => ({ viewFriends: [] }));
};
