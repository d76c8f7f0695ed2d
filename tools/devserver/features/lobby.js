// What the loading screen and the main menu ask for.
'use strict';

module.exports = (server) => {
  server.listings.set('/hints', () => ({
    hints: ['position', 'fold', 'flush', 'omaha'].map((topic) => `hint_loading_${topic}`),
  }));
};
