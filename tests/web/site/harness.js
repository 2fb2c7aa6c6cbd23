// The browser tests' page: its output goes to the console, and each
// player action is handed to the runner, which exposes rkDriveInput.
window.rkTestOutput = [];
window.Module = {
  print: function (line) { window.rkTestOutput.push(line); console.log(line); },
  printErr: function (line) { window.rkTestOutput.push(line); console.log(line); },
};
window.rkTestInput = function (request) { return window.rkDriveInput(request); };
