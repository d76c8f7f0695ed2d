// What must hold for the source tree as a whole.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const ROOT = path.join(__dirname, '../..');
const read = (file) => fs.readFileSync(path.join(ROOT, file), 'utf8');

function filesIn(folder) {
  return fs.readdirSync(path.join(ROOT, folder), { withFileTypes: true }).flatMap((entry) =>
    (entry.isDirectory() ? filesIn(`${folder}/${entry.name}`) : [`${folder}/${entry.name}`]));
}

function textsOf(language) {
  const texts = new Map();
  for (const file of filesIn(`resources/Translations/${language}`)) {
    for (const [key, text] of Object.entries(JSON.parse(read(file)))) {
      assert(!texts.has(key), `"${key}" stands twice, once in ${file}`);
      texts.set(key, text);
    }
  }
  return texts;
}

test('no folder includes one above it', () => {
  const layers = [...read('src/CMakeLists.txt').matchAll(/^quellmoor_layer\((\w+)/gm)].map((m) => m[1]);
  layers.push('app');
  for (const file of filesIn('src').filter((name) => /\.(h|cpp)$/.test(name))) {
    for (const [, folder] of read(file).matchAll(/^#include "([^/"]+)\//gm)) {
      const [included, own] = [folder, file.split('/')[1]].map((name) => layers.indexOf(name));
      assert(included >= 0 && included <= own, `${file} includes ${folder}/`);
    }
  }
});

test('every language has every text, with the same parameters', () => {
  const english = textsOf('en');
  const parameters = (text) => (text.match(/\{\w+\}/g) ?? []).sort();
  for (const language of Object.keys(JSON.parse(read('resources/Translations/languages.json')))) {
    const texts = textsOf(language);
    assert.deepEqual([...texts.keys()].sort(), [...english.keys()].sort(), language);
    for (const [key, text] of texts) {
      assert.deepEqual(parameters(text), parameters(english.get(key)), `${language}: ${key}`);
    }
  }
});

test('every key that the code or a template names has a text', () => {
  const english = textsOf('en');
  // A key alone, or the two of a conditional, given to a look-up or to a property named ...Key.
  const use = /(?:GetLocalisedString\(|SetTextKey\(|\b[a-z]\w*Key: )\s*(?:[^;:()\n]*\? )?"(\w+)"(?: : "(\w+)")?(?! *\+)/g;
  // A tutorial stage that has the bubble say a text: `calls: "UpdateText"; args: ["key"]`, or its
  // shorthand `Say { args: ["key"] }`.
  const said = /(?:calls: "UpdateText"|Say \{)[^}\n]*args: \["(\w+)"\]/g;
  const missing = [...filesIn('src'), ...filesIn('resources')]
    .filter((file) => /\.(h|cpp|qml)$/.test(file))
    .flatMap((file) => [...read(file).matchAll(use), ...(file.endsWith('.qml') ? read(file).matchAll(said) : [])]
      .flatMap((match) => match.slice(1))
      .filter((key) => key && !english.has(key)).map((key) => `${file}: ${key}`));
  assert.deepEqual(missing, []);
});
