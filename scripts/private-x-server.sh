# Sourced by the scripts that need an X server of their own:
#
#     . "$here/scripts/private-x-server.sh"
#     start_private_x_server 1920x1080x24 "$runtime"
#
# start_private_x_server SCREEN FOLDER starts Xvfb with one screen of SCREEN, writing
# its display number and log into FOLDER, waits until it takes connections, exports
# DISPLAY and sets xvfb_pid for the caller's clean-up. The server does not reset when
# its last client leaves: a reset closes a client that connected at that moment,
# which then dies of SIGPIPE (as short-lived test processes connecting one after
# another did).
start_private_x_server() {
  local screen=$1 folder=$2
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$folder/display" 2>"$folder/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    [ -s "$folder/display" ] && break
    sleep 0.1
  done
  if [ ! -s "$folder/display" ]; then
    cat "$folder/xvfb.log" >&2
    echo "Xvfb did not start" >&2
    return 1
  fi
  DISPLAY=":$(head -n 1 "$folder/display")"
  export DISPLAY
}
