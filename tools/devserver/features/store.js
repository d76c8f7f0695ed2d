// Packages, purchases and VIP tiers.
'use strict';

const { Refusal } = require('../refusal');

const DAY = 24 * 60 * 60;

/** The tiers, by the gems that a player must have bought, cheapest first. */
const TIERS = {
  bronze: { needGems: 500, validDays: 30, onPurchase: 10, onDailyBonus: 20, onLuckySpin: 10 },
  silver: { needGems: 2000, validDays: 45, onPurchase: 20, onDailyBonus: 40, onLuckySpin: 20 },
  gold: { needGems: 6000, validDays: 60, onPurchase: 30, onDailyBonus: 60, onLuckySpin: 30 },
};

/** Sold for money. A name's words place it in the shop or among the offers. */
const PACKAGES = [
  ['quellmoor.pack_1', 'gems_pack', 0, 40, 0, 0],
  ['quellmoor.pack_2', 'gems_pack', 0, 220, 0, 200],
  ['quellmoor.pack_3', 'gems_pack', 0, 480, 0, 400],
  ['quellmoor.pack_4', 'gems_pack', 0, 1000, 0, 0],
  ['quellmoor.pack_5', 'gems_pack', 0, 2600, 0, 2000],
  ['quellmoor.pack_6', 'gems_pack', 0, 5500, 0, 4000],
  ['quellmoor.first_time', 'first_purchase_offer', 2000000, 100, 500000, 20],
  ['quellmoor.dailyoffer_1', 'daily_offer_pack', 1500000, 0, 750000, 0],
  ['quellmoor.dailyoffer_2', 'daily_offer_pack', 4000000, 50, 2000000, 0],
  ['quellmoor.sale_1', 'sale_offer_pack', 3000000, 0, 1000000, 0],
  ['quellmoor.sale_2', 'sale_offer_pack', 8000000, 100, 2500000, 0],
  ['quellmoor.sale_3', 'sale_offer_pack', 20000000, 300, 6000000, 0],
  ['quellmoor.onetimepromo_1', 'one_time_offer', 5000000, 200, 1000000, 0],
].map(([name, title, chips, gems, oldchips, oldgems]) =>
  ({ package_name: name, name: title, chips, gems, oldchips, oldgems }));

/** Chips bought with gems. */
const GEMS_TO_CHIPS = [
  [1, 20, 100000, 0],
  [2, 50, 275000, 250000],
  [3, 100, 600000, 500000],
  [4, 250, 1600000, 1250000],
  [5, 500, 3500000, 2500000],
  [6, 1000, 7500000, 5000000],
].map(([id, gems, chips, oldchips]) => ({ id: String(id), gems, chips, oldchips }));

module.exports = (server) => {
  server.config.vip_types = TIERS;
  server.packages = PACKAGES;
  server.listings.set('/packages', () => ({ android_packages: PACKAGES, android_gemstocoins: GEMS_TO_CHIPS }));

  server.on('account', (account) =>
    Object.assign(account, { purchasedGems: 0, vip: 'nonvip', vipExpiry: null, orders: new Set() }));

  /** The tier that an account's purchases give it now; one that has run out falls back to none. */
  server.vipOf = (account) => {
    if (account.vipExpiry !== null && account.vipExpiry < server.now()) {
      Object.assign(account, { vip: 'nonvip', vipExpiry: null, purchasedGems: 0 });
    }
    return account.vip;
  };

  const vipFields = (account) => ({
    vip: server.vipOf(account) === 'nonvip' ? null : account.vip,
    vip_expiry: account.vipExpiry === null ? null : new Date(account.vipExpiry * 1000).toISOString().slice(0, 19),
    purchasedgems: String(account.purchasedGems),
  });
  server.on('profile', (account, profile) =>
    Object.assign(profile, vipFields(account), { first_purchase: account.orders.size === 0 }));

  const balances = (account) => ({ mainchips: String(account.chips), gems: String(account.gems) });

  server.handlers.set('purchase_package', (account, { packagename, orderId = {} }) => {
    const entry = PACKAGES.find(({ package_name: name }) => name === packagename);
    if (!entry || orderId.Store !== 'sandbox' || typeof orderId.TransactionID !== 'string') {
      throw new Refusal('invalidPurchase');
    }
    if (account.orders.has(orderId.TransactionID)) throw new Refusal('existOrder');
    account.orders.add(orderId.TransactionID);

    const bonus = TIERS[server.vipOf(account)]?.onPurchase ?? 0;
    account.chips += entry.chips;
    account.gems += Math.floor((entry.gems * (100 + bonus)) / 100);
    account.purchasedGems += entry.gems;
    const reached = Object.entries(TIERS).filter(([, { needGems }]) => account.purchasedGems >= needGems).pop();
    if (reached && reached[0] !== account.vip) {
      account.vip = reached[0];
      account.vipExpiry = server.now() + reached[1].validDays * DAY;
    }
    server.emit('purchased', account, entry);
    const fields = vipFields(account);
    return { ...balances(account), totalpurchasedgems: fields.purchasedgems, vip: fields.vip, vip_expiry: fields.vip_expiry };
  });

  server.handlers.set('purchase_gems_to_chips', (account, { gem_id: id }) => {
    const pack = GEMS_TO_CHIPS.find((entry) => entry.id === String(id));
    if (!pack) throw new Refusal('invalidPurchase');
    if (account.gems < pack.gems) throw new Refusal('lowGems');
    account.gems -= pack.gems;
    account.chips += pack.chips;
    return { ...balances(account), chips: String(pack.chips) };
  });

};
