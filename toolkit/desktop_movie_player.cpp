/*
 * Plays and stops a shared movie on request and declares the control's properties and events. The
 * properties added here are bound to plain fields, so applying a description stores their values
 * without starting playback. A movie must be set before Play is called.
 */
#include "desktop_movie_player.h"

#include "exceptions.h"

namespace toolkit {

const PropertyTable& DesktopMoviePlayer::ClassProperties() {
  using C = DesktopMoviePlayer;
  static const PropertyTable table(
      "DesktopMoviePlayer", &DesktopUIControl::ClassProperties(),
      {
          Prop<C>("AutoAdjustToMovieSize", &C::AutoAdjustToMovieSize),
          Prop<C>("HasBorder", &C::HasBorder),
          Prop<C>("HasStepControls", &C::HasStepControls),
          Prop<C>("HasVolumeControl", &C::HasVolumeControl),
          Prop<C>("AutoPlay", &C::AutoPlay),
          Prop<C>("AutoRepeat", &C::AutoRepeat),
          Prop<C>("HasController", &C::HasController),
          Prop<C>("RepeatInReverse", &C::RepeatInReverse),
          Prop<C>("Position", &C::Position),
          // Volume and Rate are kept but not applied: playback is always
          // audible, at normal speed.
          Prop<C>("Volume", &C::Volume),
          Prop<C>("Rate", &C::Rate),
          Prop<C>("AllowTabStop", &C::AllowTabStop),
      });
  return table;
}

const EventList& DesktopMoviePlayer::Events() const {
  static const EventList events(ControlEvents<DesktopMoviePlayer>("DesktopMoviePlayer"));
  return events;
}

void DesktopMoviePlayer::SetMovie(MovieRef movie) {
  // Setting the same movie again lets it play on. A different movie, or null, stops the old one
  // while the player still holds it.
  if (movie_ && movie_ != movie) movie_->Stop();
  movie_ = std::move(movie);
}

// Playing without a movie raises an exception, whereas stopping without one does nothing.
void DesktopMoviePlayer::Play() {
  if (!movie_) throw NilObjectException("The player holds no movie.");
  movie_->Play();
}

void DesktopMoviePlayer::Stop() {
  if (movie_) movie_->Stop();
}

}  // namespace toolkit
