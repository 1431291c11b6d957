// What a picture of the page must show: a drawn battlefield, not a blank or a loading screen. The
// road runs grey down the middle, and the HUD's gold panel (dark, with light text) sits top left.
// Places are fractions of the picture, so any portrait size works.

/// The share of the region's pixels for which `test` holds.
function share(picture, [left, top, right, bottom], test) {
  let hits = 0;
  let all = 0;
  for (let y = Math.floor(top * picture.height); y < bottom * picture.height; y += 2) {
    for (let x = Math.floor(left * picture.width); x < right * picture.width; x += 2) {
      ++all;
      if (test(picture.pixel(x, y))) ++hits;
    }
  }
  return hits / all;
}

const grey = ([r, g, b]) => Math.max(r, g, b) - Math.min(r, g, b) < 24 && r > 70 && r < 190;
const dark = ([r, g, b]) => r < 90 && g < 100 && b < 110;
const light = ([r, g, b]) => r > 200 && g > 200 && b > 200;

/// Returns what is wrong with the picture; empty when it shows the game.
export function inspectPage(picture) {
  const problems = [];
  const colours = new Set();
  for (let y = 0; y < picture.height; y += 7) {
    for (let x = 0; x < picture.width; x += 7) colours.add(picture.pixel(x, y).join(','));
  }
  if (colours.size < 40) problems.push(`only ${colours.size} colours: blank or nearly so`);
  // Left of the middle line, below the gate and above the barricades: asphalt.
  const road = share(picture, [0.36, 0.4, 0.46, 0.52], grey);
  if (road < 0.6) problems.push(`the road is not there (${(road * 100).toFixed(0)}% grey where it runs)`);
  const panel = [0.03, 0.015, 0.32, 0.06];
  const panelDark = share(picture, panel, dark);
  const panelText = share(picture, panel, light);
  if (panelDark < 0.3 || panelText < 0.01) {
    problems.push(`no gold panel in the HUD (${(panelDark * 100).toFixed(0)}% dark, ${(panelText * 100).toFixed(1)}% light)`);
  }
  return problems;
}
