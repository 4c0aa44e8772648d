# A Wine prefix of a test's own, for tests that drive a Windows program on
# their X server: a copy of the test run's prefix beside it (hard links,
# which need the same file system; the registry files copied, so that
# changes stay the test's). Source it after
# xsession.sh, then call start_wine_session TEMPLATE [DPI]; wine_reg adds a
# registry value before the first program starts. Every Wine process of the
# prefix ends with the test (wineserver -k), however it ends.
start_wine_session() {
  local template
  template=$(realpath -m "$1")
  [ -f "$template/system.reg" ] || fail "no Wine prefix in $template (the wine-prefix test makes it)"
  WINEPREFIX=$(mktemp -d "$template.XXXXXX") || fail "cannot make a prefix beside $template"
  export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
  trap 'stop_wine_session; stop_x_session' EXIT
  cp -al "$template/." "$WINEPREFIX/" || fail "cannot copy the prefix $template"
  local file
  for file in system.reg user.reg userdef.reg; do
    cp "$WINEPREFIX/$file" "$WINEPREFIX/$file.own" && mv "$WINEPREFIX/$file.own" "$WINEPREFIX/$file"
  done
  # The program draws its own frame, as on Windows, where it sets its outer
  # rectangle itself; the window manager adds none.
  wine_user_reg 'Software\\Wine\\X11 Driver' '"Decorated"="N"'
  [ -z "${2:-}" ] || wine_user_reg 'Control Panel\\Desktop' "\"LogPixels\"=dword:$(printf %08x "$2")"
}

stop_wine_session() {
  [ -n "${WINEPREFIX:-}" ] || return 0
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
  rm -rf "$WINEPREFIX"
}

# A value in the user's registry (key with doubled backslashes, "name"=value),
# written before the server reads it.
wine_user_reg() {
  printf '\n[%s]\n%s\n' "$1" "$2" >>"$WINEPREFIX/user.reg"
}
