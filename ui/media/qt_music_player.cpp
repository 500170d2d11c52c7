// The media module: the one place that uses Qt Multimedia. Built as a module of its own and
// loaded by the program with its first piece of music (see ui/music_player.h).
//
// Everything that touches a sound device runs on the module's own thread. Opening a device can
// hang for good (a sound server that stopped answering, a JACK store left locked by a client that
// was killed), and it is opened when a player is built and started, so the window thread only
// ever leaves a request and goes on.
#include <gst/gst.h>

#include <QAudioOutput>
#include <QDeadlineTimer>
#include <QMediaPlayer>
#include <QThread>
#include <QUrl>
#include <atomic>
#include <memory>
#include <mutex>

#include "ui/music_player.h"

namespace velmora {
namespace {

// GStreamer's own choice of sink falls back to JACK where no sound server runs, and JACK's
// client library opens a store in shared memory that a client killed at the wrong moment leaves
// locked, after which every open waits on it for good. A player who wants JACK runs a sound
// server in front of it; the game never picks it by itself.
void KeepJackOutOfTheAutomaticChoice() {
  if (!gst_init_check(nullptr, nullptr, nullptr)) return;
  for (const char* name : {"jackaudiosink", "jackaudiosrc"}) {
    GstPluginFeature* feature = gst_registry_lookup_feature(gst_registry_get(), name);
    if (feature == nullptr) continue;
    gst_plugin_feature_set_rank(feature, GST_RANK_NONE);
    gst_object_unref(feature);
  }
}

// What the window thread last asked of one player. Only the latest request counts: after a
// device that hung lets go, the music thread starts what is wanted now, not every piece asked
// for meanwhile.
struct Request {
  std::mutex mutex;
  QString path;
  bool loop = false;
  bool playing = false;
  quint64 serial = 0;  // one more for each Play or Stop
  bool queued = false;
};

// Lives on the music thread and plays one piece at a time. Every start builds a new player and
// output. A stopped player started again resumes its old pipeline and its old stream on the sound
// server; where the server suspended the idle sink meanwhile (PipeWire does after a few seconds,
// as when the end-of-game song has finished), the sink's clock starts anew under that stream, the
// stream's time jumps by hours, and GStreamer, which keeps the sink to the system clock, corrects
// it 20 ms at a time and plays nothing.
class Channel final : public QObject {
 public:
  explicit Channel(std::shared_ptr<Request> request) : request_(std::move(request)) {}
  ~Channel() override { Release(); }

  void Apply() {
    QString path;
    bool loop = false;
    bool playing = false;
    quint64 serial = 0;
    {
      std::lock_guard lock(request_->mutex);
      request_->queued = false;
      path = request_->path;
      loop = request_->loop;
      playing = request_->playing;
      serial = request_->serial;
    }
    if (serial == applied_) return;
    applied_ = serial;
    Release();
    if (!playing) return;
    output_ = std::make_unique<QAudioOutput>();
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(output_.get());
    player_->setSource(QUrl::fromLocalFile(path));
    player_->setLoops(loop ? QMediaPlayer::Infinite : 1);
    player_->play();
  }

 private:
  void Release() {
    player_.reset();  // before the output it plays into
    output_.reset();
  }

  std::shared_ptr<Request> request_;
  quint64 applied_ = 0;
  std::unique_ptr<QAudioOutput> output_;
  std::unique_ptr<QMediaPlayer> player_;
};

// Set once a music thread was left behind in a device that never answered.
std::atomic<bool> threadLeftBehind{false};

// The thread every player of the module plays on, shared while any player lives.
class MusicThread {
 public:
  MusicThread() : thread_(new QThread) {
    thread_->setObjectName("music");
    QObject::connect(thread_, &QThread::started, [] { KeepJackOutOfTheAutomaticChoice(); });
    thread_->start();
  }
  ~MusicThread() {
    thread_->quit();
    // The players' pipelines are taken down on the thread as it ends. A thread held in a
    // device that never answers is left to the end of the program: waiting for it would hold
    // up the quit, and a thread still running must not be destroyed.
    constexpr int kLongestWaitMs = 1000;
    if (thread_->wait(QDeadlineTimer(kLongestWaitMs))) {
      delete thread_;
    } else {
      threadLeftBehind = true;
    }
  }
  MusicThread(const MusicThread&) = delete;
  MusicThread& operator=(const MusicThread&) = delete;

  QThread* Thread() const { return thread_; }

 private:
  QThread* thread_;
};

// The window thread's side of a player: it writes down the request and wakes the music thread,
// never waiting for it.
class ThreadedPlayer final : public MusicPlayer {
 public:
  explicit ThreadedPlayer(std::shared_ptr<MusicThread> thread)
      : thread_(std::move(thread)), request_(std::make_shared<Request>()) {
    channel_ = new Channel(request_);
    channel_->moveToThread(thread_->Thread());
  }
  ~ThreadedPlayer() override {
    Stop();
    channel_->deleteLater();  // on the music thread, after the requests before it
  }
  ThreadedPlayer(const ThreadedPlayer&) = delete;
  ThreadedPlayer& operator=(const ThreadedPlayer&) = delete;

  void Play(const QString& path, bool loop) override {
    std::lock_guard lock(request_->mutex);
    request_->path = path;
    request_->loop = loop;
    request_->playing = true;
    ++request_->serial;
    WakeChannel();
  }
  void Stop() override {
    std::lock_guard lock(request_->mutex);
    request_->playing = false;
    ++request_->serial;
    WakeChannel();
  }

 private:
  // Called with the request locked.
  void WakeChannel() {
    if (request_->queued) return;
    request_->queued = true;
    Channel* channel = channel_;
    QMetaObject::invokeMethod(
        channel, [channel] { channel->Apply(); }, Qt::QueuedConnection);
  }

  std::shared_ptr<MusicThread> thread_;
  std::shared_ptr<Request> request_;
  Channel* channel_;
};

}  // namespace

// The module's root object: it only hands out players.
class QtMediaModule final : public QObject, public MediaModule {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID VELMORA_MEDIA_MODULE_IID)
  Q_INTERFACES(velmora::MediaModule)

 public:
  std::unique_ptr<MusicPlayer> MakePlayer() override {
    std::shared_ptr<MusicThread> thread = thread_.lock();
    if (!thread) {
      thread = std::make_shared<MusicThread>();
      thread_ = thread;
    }
    return std::make_unique<ThreadedPlayer>(thread);
  }
  bool MusicEnded() const override { return thread_.expired() && !threadLeftBehind; }

 private:
  std::weak_ptr<MusicThread> thread_;
};

}  // namespace velmora

#include "qt_music_player.moc"
