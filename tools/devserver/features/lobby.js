// What the loading screen and the main menu ask for.
'use strict';

const { Refusal } = require('../refusal');

const RENAME_GEMS = 20;
/** Stands for the players of a real server, so that the lobby does not look deserted. */
const CROWD = 1240;

module.exports = (server) => {
  server.config.need_gems_username = RENAME_GEMS;

  server.listings.set('/hints', () => ({
    hints: [
      ...['position', 'fold', 'flush', 'omaha'].map((topic) => `hint_loading_${topic}`),
      ...['level', 'private', 'history', 'login'].map((topic) => `hint_main_menu_${topic}`),
    ],
  }));

  server.handlers.set('activeusers', () =>
    ({ totalusers: CROWD + server.accounts.people().filter(({ socket }) => socket).length }));

  server.handlers.set('setUsername', (account, { args: name }) => {
    if (typeof name !== 'string' || !/^[\p{L}\p{N}_]{3,16}$/u.test(name)) throw new Refusal('invalidUsername');
    if ([...server.accounts.values()].some(({ username }) => username?.toLowerCase() === name.toLowerCase())) {
      throw new Refusal('alreadyTaken');
    }
    const price = account.username ? RENAME_GEMS : 0;
    if (account.gems < price) throw new Refusal('lowGems');

    account.gems -= price;
    account.username = name;
    return { args: name, updated_gems: String(account.gems) };
  });
};
