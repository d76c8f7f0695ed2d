// Packages, purchases and VIP tiers.
'use strict';

module.exports = (server) => {
  server.listings.set('/packages', () => ({ android_packages: [], android_gemstocoins: [] }));
  server.listings.set('/spinnroll_listing', () => ({}));
  server.listings.set('/weekly_bonus', () => ({ data: [] }));
  server.listings.set('/videoRewards', () => ({ videoRewards: [] }));
};
