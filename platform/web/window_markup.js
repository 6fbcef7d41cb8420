// Runs the built program once in Node on a small stand-in for the page's document, and prints
// the markup of the window it makes: the page carries it, so the browser draws the window
// before the program has started, and the program takes its elements over.
//   node window_markup.js <program.js> <program.wasm>
'use strict';
const fs = require('fs');
const vm = require('vm');

const kebab = (name) => name.replace(/[A-Z]/g, (letter) => '-' + letter.toLowerCase());
const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/"/g, '&quot;');

function style() {
  const properties = new Map();
  return new Proxy({}, {
    get(target, name) {
      if (name === 'cssText')
        return Array.from(properties, ([key, value]) => `${kebab(key)}: ${value};`).join(' ');
      return properties.get(name) || '';
    },
    set(target, name, value) {
      if (name === 'cssText') {
        properties.clear();
        for (const part of String(value).split(';')) {
          const [key, ...rest] = part.split(':');
          if (key.trim())
            properties.set(key.trim().replace(/-([a-z])/g, (m, c) => c.toUpperCase()), rest.join(':').trim());
        }
      } else if (value === '' || value === null) {
        properties.delete(name);
      } else {
        properties.set(name, String(value));
      }
      return true;
    },
  });
}

class Element {
  constructor(tag) {
    this.tagName = tag.toUpperCase();
    this.attributes = new Map();
    this.children = [];
    this.parentNode = null;
    this.style = style();
    this.dataset = {};
  }
  setAttribute(name, value) { this.attributes.set(name, String(value)); }
  getAttribute(name) { return this.attributes.has(name) ? this.attributes.get(name) : null; }
  removeAttribute(name) { this.attributes.delete(name); }
  set id(value) { this.setAttribute('id', value); }
  get id() { return this.getAttribute('id') || ''; }
  set className(value) { this.setAttribute('class', value); }
  get className() { return this.getAttribute('class') || ''; }
  set htmlFor(value) { this.setAttribute('for', value); }
  set type(value) { this.setAttribute('type', value); }
  set autocomplete(value) { this.setAttribute('autocomplete', value); }
  set spellcheck(value) { this.setAttribute('spellcheck', String(value)); }
  set tabIndex(value) { this.setAttribute('tabindex', value); }
  set hidden(value) { value ? this.setAttribute('hidden', '') : this.removeAttribute('hidden'); }
  get hidden() { return this.attributes.has('hidden'); }
  set value(text) { this.setAttribute('value', text); }
  get value() { return this.getAttribute('value') || ''; }
  set textContent(text) { this.children = text === '' ? [] : [String(text)]; }
  get textContent() {
    return this.children.map((child) => typeof child === 'string' ? child : child.textContent).join('');
  }
  get isConnected() {
    let at = this;
    while (at.parentNode)
      at = at.parentNode;
    return at.tagName === 'BODY';
  }
  remove() {
    if (this.parentNode)
      this.parentNode.children = this.parentNode.children.filter((child) => child !== this);
    this.parentNode = null;
  }
  get classList() { return {contains: (name) => this.className.split(' ').includes(name)}; }
  append(...nodes) {
    for (const node of nodes) {
      if (node instanceof Element) {
        if (node.parentNode)
          node.parentNode.children = node.parentNode.children.filter((child) => child !== node);
        node.parentNode = this;
      }
      this.children.push(node);
    }
  }
  replaceWith(node) {
    const siblings = this.parentNode.children;
    siblings[siblings.indexOf(this)] = node;
    node.parentNode = this.parentNode;
  }
  get parentElement() { return this.parentNode; }
  querySelector(selector) {
    const wanted = /^\.([\w-]+)$/.exec(selector);
    for (const child of this.children) {
      if (!(child instanceof Element))
        continue;
      if (wanted && child.classList.contains(wanted[1]))
        return child;
      const found = child.querySelector(selector);
      if (found)
        return found;
    }
    return null;
  }
  getClientRects() {
    for (let at = this; at; at = at.parentNode) {
      if (at.hidden && !at.classList.contains('window'))
        return [];
    }
    return [{}];
  }
  addEventListener() {}
  // The field the program gives the focus to first has it as soon as the page is read.
  focus() { this.setAttribute('autofocus', ''); }
  select() {}
  blur() {}
  get outerHTML() {
    const attributes = Array.from(this.attributes, ([name, value]) =>
      value === '' ? ` ${name}` : ` ${name}="${escape(value)}"`).join('');
    const css = this.style.cssText;
    const styled = css ? ` style="${escape(css)}"` : '';
    if (this.tagName === 'INPUT')
      return `<input${attributes}${styled}>`;
    const inner = this.children.map((child) =>
      typeof child === 'string' ? escape(child) : child.outerHTML).join('');
    const tag = this.tagName.toLowerCase();
    return `<${tag}${attributes}${styled}>${inner}</${tag}>`;
  }
}

function main() {
  const [script, program] = process.argv.slice(2);
  const body = new Element('body');
  const document = {
    body,
    title: '',
    activeElement: null,
    createElement: (tag) => new Element(tag),
    querySelector: () => null,
    getElementById: () => null,
    addEventListener() {},
    removeEventListener() {},
    dispatchEvent() {},
  };
  const context = {
    document,
    navigator: {language: 'ru-RU'},
    location: {pathname: '/tamrel.html', href: 'file:///tamrel.html'},
    history: {length: 1},
    Intl, WebAssembly, TextDecoder, console, setTimeout, clearTimeout, performance, Event,
    Module: {
      instantiateWasm(imports, started) {
        WebAssembly.instantiate(fs.readFileSync(program), imports)
          .then((made) => started(made.instance, made.module));
        return {};
      },
    },
  };
  context.window = context;
  context.addEventListener = () => {};
  vm.createContext(context);
  vm.runInContext(fs.readFileSync(script, 'utf8'), context, {filename: script});
  const started = Date.now();
  (function written() {
    const window_ = body.querySelector('.window');
    if (window_ && !window_.hidden && document.title) {
      process.stdout.write(body.children.map((child) => child.outerHTML).join('\n'));
      return;
    }
    if (Date.now() - started > 20000)
      throw new Error('window_markup: the program made no window');
    setTimeout(written, 10);
  })();
}

main();
