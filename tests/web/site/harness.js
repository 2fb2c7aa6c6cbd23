// The browser tests' page: its output goes to the console, and each player
// action is handed to the runner outside the browser. Every engine's runner
// can run a script in the page and wait for its promise, so the page queues
// each request and the runner takes it with rkNextRequest, plays it, and
// gives its answer to rkAnswer, while the test on the page waits.
window.rkTestOutput = [];

// The tests' module options: their output, and the page's side of the
// platform they run on.
export function testModule(dom) {
  return {
    rkDom: dom,
    print: (line) => { window.rkTestOutput.push(line); console.log(line); },
    printErr: (line) => { window.rkTestOutput.push(line); console.log(line); },
  };
}

(function () {
  var waiting = null;  // the request the page waits on: its text and its answer's resolve
  var taker = null;    // the runner's rkNextRequest, while it waits for a request

  window.rkTestInput = function (request) {
    return new Promise(function (resolve) {
      waiting = { request: request, resolve: resolve };
      if (taker) taker();
    });
  };

  // The next request, or null once the tests have ended; after `patience`
  // ms without either, undefined, so that the runner can ask again.
  window.rkNextRequest = function (patience) {
    return new Promise(function (resolve) {
      var answer = function () {
        clearTimeout(timer);
        taker = null;
        if (waiting) resolve(waiting.request);
        else if (window.rkTestResult !== undefined) resolve(null);
        else resolve(undefined);
      };
      var timer = setTimeout(answer, patience);
      taker = answer;
      if (waiting || window.rkTestResult !== undefined) answer();
    });
  };

  window.rkAnswer = function (text) {
    var request = waiting;
    waiting = null;
    request.resolve(text);
  };
})();
