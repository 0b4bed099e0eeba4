// The in-app browser: a WebKitGTK view in a window of its own process, which the game starts
// on first use and drives over its standard input and output, one JSON object a line.
//   game -> helper: {"cmd":"load","url"} {"cmd":"show","x","y","width","height"} {"cmd":"hide"}
//                   {"cmd":"stop"} {"cmd":"decide","id","allow"} {"cmd":"quit"}
//   helper -> game: {"ev":"ready"} {"ev":"navigate","id","url","newWindow","redirect","mainFrame","gesture"}
//                   {"ev":"loaded","url"} {"ev":"error","url","text"}
// Every navigation (frames inside the page included, and every request for a new window)
// waits for the game's answer; the page has no other way to reach the game. "gesture" numbers
// the user's press that started the navigation (0: none, the page did it by itself), so the
// game can let one press open one link. The view keeps no website data: no disk cache,
// cookies or local storage outlive the helper. With --parent XID the view is
// placed inside the game's window; without it it is a window of its own. The helper ends when
// its input closes, so the view never outlives the game.
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

struct Helper {
  GtkWidget* window = nullptr;
  WebKitWebView* view = nullptr;
  unsigned long parent = 0;
  bool embedded = false;
  std::map<long, WebKitPolicyDecision*> waiting;
  long nextId = 1;
  long gesture = 0;  // presses and keys the user gave the view so far
  std::string input;
};

Helper helper;

void send(const json& j) {
  const std::string line = j.dump() + "\n";
  if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size() || std::fflush(stdout) != 0) gtk_main_quit();
}

gboolean onDecide(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
    return FALSE;  // responses: WebKit's own rules
  auto* nav = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(nav);
  WebKitURIRequest* request = webkit_navigation_action_get_request(action);
  const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
  const long id = helper.nextId++;
  g_object_ref(decision);
  helper.waiting[id] = decision;
  const bool newWindow = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
  // WebKit names the frame a navigation targets only when the page named it: a named frame
  // is not the main frame. An unnamed frame's own loads carry no gesture, so the game
  // cancels them all the same.
  const char* frame = webkit_navigation_action_get_frame_name(action);
  const bool namedFrame = frame && *frame && std::strcmp(frame, "_top") != 0 && std::strcmp(frame, "_self") != 0 &&
                          std::strcmp(frame, "_parent") != 0 && std::strcmp(frame, "_blank") != 0;
  send({{"ev", "navigate"}, {"id", id}, {"url", uri ? uri : ""}, {"newWindow", newWindow},
        {"redirect", bool(webkit_navigation_action_is_redirect(action))}, {"mainFrame", newWindow || !namedFrame},
        {"gesture", webkit_navigation_action_is_user_gesture(action) ? std::max(helper.gesture, 1L) : 0L}});
  return TRUE;
}

// The user's own presses, keys and touches: each one may open one link.
gboolean onUserInput(GtkWidget*, GdkEvent* e, gpointer) {
  const GdkEventType t = gdk_event_get_event_type(e);
  if (t == GDK_BUTTON_PRESS || t == GDK_KEY_PRESS || t == GDK_TOUCH_BEGIN) ++helper.gesture;
  return FALSE;
}

void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  if (event == WEBKIT_LOAD_FINISHED) {
    const char* uri = webkit_web_view_get_uri(view);
    send({{"ev", "loaded"}, {"url", uri ? uri : ""}});
  }
}

gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer) {
  if (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
      g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE))
    return FALSE;  // a navigation the game turned down, or a load it stopped
  const bool unsupported = g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_UNKNOWN_PROTOCOL) ||
                           g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_CANNOT_SHOW_URI);
  const std::string text = unsupported ? std::string("The protocol is not supported.: ") + (uri ? uri : "")
                                       : std::string(error && error->message ? error->message : "load failed");
  send({{"ev", "error"}, {"url", uri ? uri : ""}, {"text", text}});
  return FALSE;
}

void onCrashed(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer) {
  send({{"ev", "error"}, {"url", ""}, {"text", "the page's process ended"}});
}

// New windows are asked for through the policy above; none is ever made.
GtkWidget* onCreate(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

gboolean onContextMenu(WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult*, gpointer) { return TRUE; }

void place(int x, int y, int w, int h) {
  w = std::max(1, w);
  h = std::max(1, h);
  gtk_widget_set_size_request(GTK_WIDGET(helper.view), w, h);
  gtk_window_resize(GTK_WINDOW(helper.window), w, h);
  gtk_widget_show_all(helper.window);
  GdkWindow* gw = gtk_widget_get_window(helper.window);
  if (!gw) return;
  Display* d = gdk_x11_display_get_xdisplay(gdk_window_get_display(gw));
  Window xid = gdk_x11_window_get_xid(gw);
  if (helper.parent && !helper.embedded) {
    XReparentWindow(d, xid, Window(helper.parent), x, y);
    helper.embedded = true;
  }
  if (helper.embedded) {
    XMoveResizeWindow(d, xid, x, y, unsigned(w), unsigned(h));
    XMapRaised(d, xid);
  } else {
    gtk_window_move(GTK_WINDOW(helper.window), x, y);
  }
  XFlush(d);
}

void handle(const std::string& line) {
  json j = json::parse(line, nullptr, false);
  if (!j.is_object() || !j.contains("cmd") || !j["cmd"].is_string()) return;
  const std::string cmd = j["cmd"];
  auto text = [&](const char* k) { return j.contains(k) && j[k].is_string() ? j[k].get<std::string>() : std::string(); };
  auto number = [&](const char* k) { return j.contains(k) && j[k].is_number() ? j[k].get<double>() : 0.0; };
  if (cmd == "load") {
    webkit_web_view_load_uri(helper.view, text("url").c_str());
  } else if (cmd == "show") {
    place(int(number("x")), int(number("y")), int(number("width")), int(number("height")));
  } else if (cmd == "hide") {
    gtk_widget_hide(helper.window);
  } else if (cmd == "stop") {
    webkit_web_view_stop_loading(helper.view);
  } else if (cmd == "decide") {
    auto it = helper.waiting.find(long(number("id")));
    if (it == helper.waiting.end()) return;
    const bool allow = j.contains("allow") && j["allow"].is_boolean() && j["allow"].get<bool>();
    if (allow) webkit_policy_decision_use(it->second);
    else webkit_policy_decision_ignore(it->second);
    g_object_unref(it->second);
    helper.waiting.erase(it);
  } else if (cmd == "quit") {
    gtk_main_quit();
  }
}

gboolean onInput(GIOChannel* ch, GIOCondition cond, gpointer) {
  if (cond & (G_IO_HUP | G_IO_ERR)) {
    gtk_main_quit();
    return FALSE;
  }
  char buf[4096];
  gsize got = 0;
  GIOStatus st = g_io_channel_read_chars(ch, buf, sizeof buf, &got, nullptr);
  if (st == G_IO_STATUS_EOF || st == G_IO_STATUS_ERROR) {
    gtk_main_quit();
    return FALSE;
  }
  helper.input.append(buf, got);
  // A line longer than this is nobody's command.
  if (helper.input.size() > (1u << 20)) helper.input.clear();
  for (size_t nl; (nl = helper.input.find('\n')) != std::string::npos;) {
    std::string line = helper.input.substr(0, nl);
    helper.input.erase(0, nl + 1);
    handle(line);
  }
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--parent") == 0) helper.parent = std::strtoul(argv[i + 1], nullptr, 0);
  // Plain drawing: virtual displays and remote sessions have no GPU to composite with.
  g_setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", FALSE);
  g_setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", FALSE);
  gdk_set_allowed_backends("x11");
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "seaside-webview: no display\n");
    return 1;
  }
  helper.window = gtk_window_new(helper.parent ? GTK_WINDOW_POPUP : GTK_WINDOW_TOPLEVEL);
  gtk_window_set_decorated(GTK_WINDOW(helper.window), FALSE);
  // Nothing of a child's browsing stays on the machine, and a changed page is fetched anew.
  WebKitWebContext* context = webkit_web_context_new_ephemeral();
  webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  helper.view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));
  g_object_unref(context);
  gtk_container_add(GTK_CONTAINER(helper.window), GTK_WIDGET(helper.view));
  g_signal_connect(helper.view, "decide-policy", G_CALLBACK(onDecide), nullptr);
  g_signal_connect(helper.view, "load-changed", G_CALLBACK(onLoadChanged), nullptr);
  g_signal_connect(helper.view, "load-failed", G_CALLBACK(onLoadFailed), nullptr);
  g_signal_connect(helper.view, "web-process-terminated", G_CALLBACK(onCrashed), nullptr);
  g_signal_connect(helper.view, "create", G_CALLBACK(onCreate), nullptr);
  g_signal_connect(helper.view, "context-menu", G_CALLBACK(onContextMenu), nullptr);
  for (const char* signal : {"button-press-event", "key-press-event", "touch-event"})
    g_signal_connect(helper.view, signal, G_CALLBACK(onUserInput), nullptr);
  gtk_widget_realize(helper.window);
  GIOChannel* in = g_io_channel_unix_new(0);
  g_io_channel_set_encoding(in, nullptr, nullptr);
  g_io_channel_set_buffered(in, FALSE);
  g_io_add_watch(in, GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR), onInput, nullptr);
  send({{"ev", "ready"}});
  gtk_main();
  for (auto& [id, d] : helper.waiting) {
    webkit_policy_decision_ignore(d);
    g_object_unref(d);
  }
  return 0;
}
