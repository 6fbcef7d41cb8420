// The page's side of the desktop around the program: the modal message box, the error tone,
// the guide that travels in the page, and what the browser says of its language and the page.

var TamrelDesktopLibrary = {
  // The modal box: returns to the program when it is closed by its OK, Enter, Space or
  // Escape. The window behind it takes no input meanwhile.
  tamrel_dom_message: function(title, titleLength, text, textLength, error) {
    return Asyncify.handleSleep(function(wakeUp) {
      var box = document.createElement('dialog');
      box.className = 'box';
      box.setAttribute('role', 'alertdialog');
      box.setAttribute('aria-modal', 'true');
      box.setAttribute('aria-labelledby', 'box-title');
      box.setAttribute('aria-describedby', 'box-text');
      var caption = document.createElement('div');
      caption.id = 'box-title';
      caption.className = 'boxtitle';
      caption.textContent = TamrelDom.text(title, titleLength);
      var body = document.createElement('div');
      body.className = 'boxbody';
      if (error) {
        var icon = document.createElement('span');
        icon.className = 'erroricon';
        icon.setAttribute('aria-hidden', 'true');
        icon.textContent = '\u2716';
        body.append(icon);
      }
      var message = document.createElement('div');
      message.id = 'box-text';
      message.className = 'boxtext';
      message.textContent = TamrelDom.text(text, textLength).split('\r').join('\n');
      body.append(message);
      var buttons = document.createElement('div');
      buttons.className = 'boxbuttons';
      var ok = document.createElement('button');
      ok.type = 'button';
      ok.id = 'box-ok';
      ok.textContent = 'OK';
      buttons.append(ok);
      box.append(caption, body, buttons);
      document.body.append(box);
      var closing = false;
      var close = function(event) {
        if (event)
          event.preventDefault();
        if (closing)
          return;
        closing = true;
        box.close();
      };
      box.addEventListener('cancel', close);
      box.addEventListener('keydown', function(event) {
        event.stopPropagation();
        if (event.key === 'Enter' || event.key === ' ' || event.key === 'Escape')
          close(event);
        else if (event.key === 'Tab')
          event.preventDefault();
      });
      ok.addEventListener('click', function() { close(); });
      // A click on the box, its text or the window behind it (the backdrop's, so the box's)
      // leaves the focus on OK, where Enter and Space still answer it.
      box.addEventListener('mousedown', function(event) {
        if (event.target !== ok)
          event.preventDefault();
      });
      box.addEventListener('close', function() {
        box.remove();
        wakeUp();
        TamrelDom.busy = TamrelDom.suspended();
      });
      box.showModal();
      ok.focus();
    });
  },
  tamrel_dom_message__deps: ['$TamrelDom'],

  tamrel_dom_error_tone: function() {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context)
      return;
    if (!TamrelDom.audio)
      TamrelDom.audio = new Context();
    var audio = TamrelDom.audio;
    audio.resume();
    var tone = audio.createOscillator();
    var volume = audio.createGain();
    tone.type = 'square';
    tone.frequency.value = 440;
    volume.gain.setValueAtTime(0.15, audio.currentTime);
    volume.gain.exponentialRampToValueAtTime(0.001, audio.currentTime + 0.3);
    tone.connect(volume).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.3);
  },
  tamrel_dom_error_tone__deps: ['$TamrelDom'],

  // The guide that travels in the page, in a tab of its own.
  tamrel_dom_open_guide: function() {
    var guide = document.getElementById('guide');
    if (!guide)
      return;
    var page = new Blob([guide.textContent], {type: 'text/html;charset=utf-8'});
    window.open(URL.createObjectURL(page), '_blank', 'noopener');
  },

  tamrel_dom_decimal_separator: function() {
    var parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
    var decimal = parts.find(function(part) { return part.type === 'decimal'; });
    return TamrelDom.copy(decimal ? decimal.value : '');
  },
  tamrel_dom_decimal_separator__deps: ['$TamrelDom'],

  tamrel_dom_page_name: function() {
    // A site's page is its folder's index, named as the one file is.
    var path = Module.pageName || decodeURIComponent(location.pathname || '');
    return TamrelDom.copy(path || 'tamrel.html');
  },
  tamrel_dom_page_name__deps: ['$TamrelDom'],
};

mergeInto(LibraryManager.library, TamrelDesktopLibrary);
