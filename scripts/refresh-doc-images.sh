#!/usr/bin/env bash
# Runs the tests that draw the pictures of docs/images (through ./test, so the same build) and copies
# what they drew, from build/test/doc-images/, into docs/images/. A new test that draws such a
# picture saves it under CORVINELLE_DOC_IMAGES_DIR and joins the list below.
#
#   scripts/refresh-doc-images.sh
set -euo pipefail
cd "$(dirname "$0")/.."

tests=(
  SelectCharScreenshot.AvatarRoomWithAFullCostume
  GalleryTest.DrawsTextMasksAndBlendsAndWritesItsPicture
  LobbyScreenshot.TheLobbyAndTheHouseAdvertisementOverIt
  ShippedDrawings.AFullCostumeDrawsInLayerOrder
  Screenshot.AFullCostumeUnderTheCurrencyPanel
  GameScene.MessageBoxDrawsOverTheLoadingOverlay
  HouseAds.Screenshot
)
pattern=$(IFS='|' && echo "${tests[*]}")
images=build/test/doc-images

rm -rf "$images"
./test -R "^(${pattern//./\\.})\$"
shopt -s nullglob
drawn=("$images"/*.png)
if [ ${#drawn[@]} -eq 0 ]; then
  echo "refresh-doc-images: the tests drew nothing into $images" >&2
  exit 1
fi
cp "${drawn[@]}" docs/images/
echo "Copied ${#drawn[@]} pictures into docs/images/:"
printf '  %s\n' "${drawn[@]##*/}"
